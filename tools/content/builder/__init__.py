"""The steps that turn content/ into the files which the game loads."""
