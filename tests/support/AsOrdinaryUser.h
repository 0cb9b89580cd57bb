#pragma once

#include <QString>

#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Runs a part of a test as a user who is not root, where the tests run as root, so that file
// permissions apply as they do to a person using the program; gives root back at the end of the
// scope. Where the tests do not run as root they already run as such a user, and nothing changes.
class AsOrdinaryUser {
public:
    // A user who is not root: the user's id, own group and the further groups the user belongs to.
    struct User {
        uid_t uid;
        gid_t group;
        std::vector<gid_t> groups;
    };

    static constexpr uid_t kUser = 61'003;
    static constexpr gid_t kGroup = 61'003;
    // The tests' ordinary user: kUser, in kGroup alone.
    static User ordinary() { return {kUser, kGroup, {}}; }

    AsOrdinaryUser() : AsOrdinaryUser(ordinary()) {}
    // As `user`: colleagues of one group, each in turn, where the tests run as root.
    explicit AsOrdinaryUser(const User& user);
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Why a part of a test cannot run as `user` in `folder`, or empty where it can: root must be let
    // become the user, and the user must reach the folder through the folders above it.
    static std::string unavailableIn(const QString& folder, const User& user = ordinary());
    // Makes `path` and all it holds the ordinary user's own where the tests run as root, so that only
    // their permission bits decide what the user may do with them.
    static void handOver(const QString& path);

private:
    bool wasRoot_;
    std::vector<gid_t> rootGroups_;
};

} // namespace testsupport
