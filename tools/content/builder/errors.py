class ContentError(Exception):
    """A fault in the content, told together with the source that has it."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")
