#include "tests/support/AsOrdinaryUser.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool isRoot()
{
    return ::geteuid() == 0;
}

// Takes on the user's ids and groups, keeping root's groups in `rootGroups`: the groups go first, while
// changing them is still allowed. Returns 0 or the reason it could not.
int becomeUser(const AsOrdinaryUser::User& user, std::vector<gid_t>& rootGroups)
{
    rootGroups.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    if (::getgroups(static_cast<int>(rootGroups.size()), rootGroups.data()) < 0
        || ::setgroups(user.groups.size(), user.groups.data()) != 0 || ::setegid(user.group) != 0) {
        return errno;
    }
    return ::seteuid(user.uid) == 0 ? 0 : errno;
}

// Gives root back all that becomeUser() took. Returns 0 or the reason it could not.
int becomeRoot(const std::vector<gid_t>& rootGroups)
{
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(rootGroups.size(), rootGroups.data()) != 0) {
        return errno;
    }
    return 0;
}

} // namespace

AsOrdinaryUser::AsOrdinaryUser(const User& user) : wasRoot_(isRoot())
{
    if (wasRoot_) {
        EXPECT_EQ(becomeUser(user, rootGroups_), 0);
    }
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    if (wasRoot_) {
        EXPECT_EQ(becomeRoot(rootGroups_), 0);
    }
}

std::string AsOrdinaryUser::unavailableIn(const QString& folder, const User& user)
{
    if (!isRoot()) {
        return {};
    }
    std::vector<gid_t> rootGroups;
    const int notBecome = becomeUser(user, rootGroups);
    struct stat status {};
    const int notReached =
        notBecome == 0 && ::stat(QFile::encodeName(folder).constData(), &status) != 0 ? errno : 0;
    if (becomeRoot(rootGroups) != 0) {
        // A process stuck as another user cannot run the tests that follow.
        std::abort();
    }
    if (notBecome != 0) {
        return "root may not become an ordinary user here: " + std::string(std::strerror(notBecome));
    }
    if (notReached != 0) {
        return "an ordinary user cannot reach " + folder.toStdString() + " (" + std::strerror(notReached)
               + "): a folder above it lets no one else in";
    }
    return {};
}

void AsOrdinaryUser::handOver(const QString& path)
{
    if (!isRoot()) {
        return;
    }
    QStringList paths{path};
    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        paths.append(entries.next());
    }
    for (const QString& each : paths) {
        EXPECT_EQ(::lchown(QFile::encodeName(each).constData(), kUser, kGroup), 0) << each.toStdString();
    }
}

} // namespace testsupport
