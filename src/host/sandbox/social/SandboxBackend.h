#pragma once

#include "host/sandbox/social/Community.h"
#include "platform/services/Backend.h"

namespace host {

/// The backend service. It starts with a score board for every level, on which the invented friends have played.
/// It takes any credentials, but only the access token of a player who is logged in.
///
/// Its calls are "backend." and insert, find, deleteAll, createBoard, saveScore, topScores, link, friends or postLink.
class SandboxBackend : public platform::Backend {
public:
    SandboxBackend(Sandbox& sandbox, Community& community);

    /// The sandbox signs nothing, so it neither needs nor keeps them.
    void setCredentials(std::string_view, std::string_view) override {}

    void insertDocument(const Collection& collection, std::string_view json, Callback callback) override;
    void findAllDocuments(const Collection& collection, Callback callback) override;
    void deleteAllDocuments(const Collection& collection, Callback callback) override;

    void createBoard(std::string_view board, std::string_view description, Callback callback) override;
    void saveScore(std::string_view board, const platform::BoardScore& score, const Attachment& attachment,
                   Callback callback) override;
    void getTopScoresOfFriends(std::string_view board, std::string_view accessToken, int count,
                               Callback callback) override;

    void linkSocialAccount(std::string_view userName, std::string_view accessToken, Callback callback) override;
    void getFriends(std::string_view accessToken, Callback callback) override;
    void postLink(std::string_view accessToken, const LinkPost& post, Callback callback) override;

private:
    /// Does what a call asks for, given its arguments; without one the call is only recorded.
    using Work = std::function<void(const platform::Value& arguments, platform::BackendResponse& response)>;

    void seedBoards();
    void serve(std::string_view call, const platform::Value& arguments, Callback callback, Work work);
    void serveOwnerOf(std::string_view accessToken, std::string_view call, const platform::Value& arguments,
                      Callback callback, Work work = {});

    Sandbox& _sandbox;
    Community& _community;
    Database& _database;
};

} // namespace host
