#pragma once

#include "platform/core/Value.h"

namespace platform {

struct BoardScore {
    std::string userName;
    double value = 0;
};

/// Each call of the Backend says which field it fills.
struct BackendResponse {
    std::string json = {};
    std::vector<std::string> documents = {};
    std::vector<BoardScore> scores = {};
};

/// Receives the one answer to a call of the Backend, which keeps it alive until then.
class BackendCallback : public virtual Object {
public:
    virtual void onSuccess(const BackendResponse& response) = 0;
    virtual void onException(std::string_view message) = 0;
};

/// The client of the backend service: documents, score boards, and what it does on the social network with a
/// player's access token. A host that has no backend installs none. Every call is answered on a later frame.
class Backend {
public:
    using Callback = std::shared_ptr<BackendCallback>;

    struct Collection {
        std::string database;
        std::string name;
    };

    /// A JSON object that is filed with a score.
    struct Attachment {
        std::string name;
        std::string json;
    };

    struct LinkPost {
        std::string link;
        std::string message;
        std::string pictureUrl;
        std::string name;
        std::string description;
    };

    virtual ~Backend() = default;

    /// Every later request is signed with these.
    virtual void setCredentials(std::string_view apiKey, std::string_view secretKey) = 0;

    virtual void insertDocument(const Collection& collection, std::string_view json, Callback callback) = 0;
    /// Fills `documents` with JSON texts, in the order in which they were inserted.
    virtual void findAllDocuments(const Collection& collection, Callback callback) = 0;
    virtual void deleteAllDocuments(const Collection& collection, Callback callback) = 0;

    virtual void createBoard(std::string_view board, std::string_view description, Callback callback) = 0;
    virtual void saveScore(std::string_view board, const BoardScore& score, const Attachment& attachment,
                           Callback callback) = 0;
    /// Fills `scores` with the best one of the token's owner and of each friend, the highest first.
    virtual void getTopScoresOfFriends(std::string_view board, std::string_view accessToken, int count,
                                       Callback callback) = 0;

    virtual void linkSocialAccount(std::string_view userName, std::string_view accessToken, Callback callback) = 0;
    /// Fills `json` with {"social": {"friends": ...}}: a list of {id, name, picture, installed}, or one such object.
    virtual void getFriends(std::string_view accessToken, Callback callback) = 0;
    virtual void postLink(std::string_view accessToken, const LinkPost& post, Callback callback) = 0;
};

} // namespace platform
