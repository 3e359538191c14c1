/*
 * Checks that saved preferences outlive crashes, damaged files, locks held by others, read-only
 * folders and full disks, and that one game at a time holds a saved game. Most tests write a known
 * value, close the store, cause the trouble, then reopen the file to see what is really on disk.
 * Trouble that would end or restrict the test program itself is caused in a forked child, whose
 * exit status brings back the result. Throughout, a file that is sound but out of reach must stay
 * in place, and only an unreadable one is moved aside.
 */
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceLock.h"
#include "engine/Prefs/PreferenceStore.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

TEST(SqlitePreferenceStore, ValuesSurviveReopeningTheFile)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        auto opened = Engine::SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(opened.m_Store);
        EXPECT_TRUE(opened.m_RecoveryMessage.empty());
        opened.m_Store->SetInt("Level", 12);
        opened.m_Store->SetFloat("Volume", 0.5f);
        // The quotes and the semicolon would break an SQL statement made by pasting the text in;
        // they must come back unchanged.
        opened.m_Store->SetString("Name", "Ana \"Sea\" O'Brien; DROP TABLE prefs;");
        opened.m_Store->SetInt("Level", 13);
    }
    auto reopened = Engine::SqlitePreferenceStore::Open(file);
    // The later write to "Level" replaced the first, so 13 is read and the file holds three
    // entries, not four.
    EXPECT_EQ(reopened.m_Store->GetInt("Level"), 13);
    EXPECT_EQ(reopened.m_Store->GetFloat("Volume"), 0.5f);
    EXPECT_EQ(reopened.m_Store->GetString("Name"), "Ana \"Sea\" O'Brien; DROP TABLE prefs;");
    EXPECT_FALSE(reopened.m_Store->GetString("Level")) << "a value keeps its type";
    EXPECT_EQ(reopened.m_Store->Entries().size(), 3u);
}

TEST(SqlitePreferenceStore, AWriteSurvivesTheProcessBeingKilled)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        auto opened = Engine::SqlitePreferenceStore::Open(file);
        opened.m_Store->SetInt("PlayerSoftCurrency", 4242);
        // SIGKILL cannot be caught, so no destructor or exit handler runs. The value survives only
        // if SetInt had already committed it.
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    // Waiting also makes sure the child and its connection are gone before the file is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    auto reopened = Engine::SqlitePreferenceStore::Open(file);
    EXPECT_EQ(reopened.m_Store->GetInt("PlayerSoftCurrency"), 4242);
}

TEST(SqlitePreferenceStore, AnUnreadableFileIsMovedAsideNotDeleted)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        std::ofstream garbage(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
        {
            // Fills the file with a fixed byte pattern (0, 239, 222 and so on), which is no SQLite
            // database and is the same on each run.
            garbage.put(static_cast<char>((i * 7919) & 0xFF));
        }
    }
    auto opened = Engine::SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(opened.m_Store);
    EXPECT_TRUE(std::filesystem::exists(opened.m_MovedAsidePath));
    // The full size shows that the old file was kept whole and not cut or rewritten.
    EXPECT_EQ(std::filesystem::file_size(opened.m_MovedAsidePath), 4096u);
    EXPECT_NE(opened.m_RecoveryMessage.find(opened.m_MovedAsidePath.string()), std::string::npos);
    EXPECT_TRUE(opened.m_Store->Entries().empty());
    opened.m_Store->SetInt("Fresh", 1);
    // The first store is still open here, so a second connection must already see the write.
    EXPECT_EQ(Engine::SqlitePreferenceStore::Open(file).m_Store->GetInt("Fresh"), 1);
}

} // namespace

namespace
{

// Runs `body` in a child process that ends killed (or with the status `body` returns) and gives the status:
// the way to see what a kill leaves on disk, and to run as another user.
int InChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
    {
        // _exit ends the child here, so it never goes on to run the parent's remaining tests or
        // exit handlers.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A signal comes back negative and an exit status as it is, so a kill (-9) cannot be mistaken
    // for a returned code.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<std::filesystem::path> FolderContents(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no set order; sorting lets two listings be compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SqlitePreferenceStore, ABatchIsCommittedOnceWhenTheOutermostEnds)
{
    struct Case
    {
        const char* m_Name;
        int m_BatchesEnded; // of the two nested batches, how many end before the kill
        bool m_Kept;
    };
    for (const Case& testCase :
         {Case{"killed inside both", 0, false}, Case{"killed inside the outer", 1, false},
          Case{"killed after both", 2, true}})
    {
        TestSupport::TempFolder folder;
        const auto file = folder / "prefs.sqlite3";
        const int status = InChild(
            [&]
            {
                auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
                // Set outside a batch, so it is committed at once and must be there in all three
                // cases.
                store->SetInt("Before", 1);
                {
                    Engine::PreferenceBatch outer(*store);
                    store->SetString("Boats", "[7]");
                    {
                        Engine::PreferenceBatch inner(*store);
                        store->SetInt("Coins", 100);
                        if (testCase.m_BatchesEnded == 0)
                        {
                            // Still inside the inner scope, so neither batch has ended and both
                            // keys are lost.
                            kill(getpid(), SIGKILL);
                        }
                    }
                    EXPECT_EQ(store->GetInt("Coins"), 100) << "a batch reads what it set";
                    if (testCase.m_BatchesEnded == 1)
                    {
                        // The inner batch has ended but commits nothing itself: "Coins" is lost
                        // along with "Boats" because the outer one is still open.
                        kill(getpid(), SIGKILL);
                    }
                }
                // Killed before the store is destroyed, so the two keys are there only if ending
                // the outer batch committed them.
                kill(getpid(), SIGKILL);
                return 0;
            });
        ASSERT_EQ(status, -SIGKILL) << testCase.m_Name;
        auto reopened = Engine::SqlitePreferenceStore::OpenToRead(file);
        EXPECT_EQ(reopened->GetInt("Before"), 1) << testCase.m_Name;
        EXPECT_EQ(reopened->HasKey("Boats"), testCase.m_Kept) << testCase.m_Name;
        EXPECT_EQ(reopened->HasKey("Coins"), testCase.m_Kept) << testCase.m_Name;
    }
}

TEST(SqlitePreferenceStore, ASoundFileHeldByAnotherProgramIsLeftAsItIs)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
        store->SetInt("PlayerSoftCurrency", 509);
    }
    // Taken while the store is closed, so the list holds just what a finished game leaves behind.
    const auto before = FolderContents(folder.Path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // With a rollback journal an exclusive transaction shuts out readers as well; with a
    // write-ahead log they could go on reading.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try
    {
        // A locked file is not a damaged one: opening must throw, neither moving the file aside
        // nor starting an empty game.
        Engine::SqlitePreferenceStore::Open(file);
        ADD_FAILURE() << "a saved game that cannot be read must not open as a new game";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("left as it is"), std::string::npos) << error.what();
    }
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No moved-aside copy or journal may be left over from the refused open.
    EXPECT_EQ(FolderContents(folder.Path()), before);
    EXPECT_EQ(Engine::SqlitePreferenceStore::Open(file).m_Store->GetInt("PlayerSoftCurrency"), 509);
}

TEST(SqlitePreferenceStore, AReadOnlyFolderPlaysOnWhatItReadsAndKeepsTrying)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
        store->SetInt("PlayerSoftCurrency", 509);
    }
    TestSupport::TempFolder empty;
    // Without write permission on the folder no file can be created in it, which includes the
    // journal SQLite needs for a write.
    chmod(folder.Path().c_str(), 0555);
    chmod(empty.Path().c_str(), 0555);
    // Permissions do not hold for root: the check runs as an ordinary user then.
    const int status = InChild(
        [&]
        {
            // The group is changed first, because a process that has given up root may no longer
            // change it. Each check returns its own code, from 10 to 13, so a failing status tells
            // which step went wrong.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            {
                return 10;
            }
            // Empties the list, so that the single notice counted below comes from this open and
            // write.
            Engine::Preferences::TakeNotices();
            auto opened = Engine::SqlitePreferenceStore::Open(file);
            if (!opened.m_MovedAsidePath.empty() || opened.m_Store->GetInt("PlayerSoftCurrency") != 509)
            {
                return 11;
            }
            opened.m_Store->SetInt("PlayerSoftCurrency", 600);
            // The failed write is still read back as 600 from memory, so play goes on, and the
            // player is told once.
            if (!opened.m_Store->IsFailing() || opened.m_Store->GetInt("PlayerSoftCurrency") != 600 ||
                Engine::Preferences::TakeNotices().size() != 1)
            {
                return 12;
            }
            // With no saved game yet and nowhere to make one, a new game plays in memory.
            auto fresh = Engine::SqlitePreferenceStore::Open(empty / "prefs.sqlite3");
            fresh.m_Store->SetInt("Level", 1);
            return fresh.m_Store->IsFailing() && fresh.m_Store->GetInt("Level") == 1 ? 0 : 13;
        });
    // Restored before the checks, so that the temporary folders can be cleaned up whatever the
    // outcome.
    chmod(folder.Path().c_str(), 0755);
    chmod(empty.Path().c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FolderContents(folder.Path()), std::vector<std::filesystem::path>{"prefs.sqlite3"});
    // The file still holds 509: the 600 lived only in the child's memory.
    EXPECT_EQ(Engine::SqlitePreferenceStore::OpenToRead(file)->GetInt("PlayerSoftCurrency"), 509);
}

TEST(SqlitePreferenceStore, AFullDiskNeverMovesTheSavedGameAside)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        auto store = Engine::SqlitePreferenceStore::Open(file).m_Store;
        store->SetInt("PlayerSoftCurrency", 509);
    }
    const auto before = FolderContents(folder.Path());
    // No file may grow: every write of the journal or the store fails as on a full disk.
    const int status = InChild(
        [&]
        {
            // Going over the size limit sends SIGXFSZ, which ends the process by default. Ignored,
            // it lets the write return an error as a full disk would.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            // Set in the child only, because an ordinary process cannot raise a hard limit again
            // once it is lowered.
            if (setrlimit(RLIMIT_FSIZE, &none) != 0)
            {
                return 10;
            }
            Engine::Preferences::TakeNotices();
            auto opened = Engine::SqlitePreferenceStore::Open(file);
            opened.m_Store->SetInt("PlayerSoftCurrency", 600);
            return opened.m_MovedAsidePath.empty() && opened.m_Store->IsFailing() &&
                           opened.m_Store->GetInt("PlayerSoftCurrency") == 600
                       ? 0
                       : 11;
        });
    EXPECT_EQ(status, 0);
    auto reopened = Engine::SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(reopened.m_MovedAsidePath.empty());
    EXPECT_EQ(reopened.m_Store->GetInt("PlayerSoftCurrency"), 509);
    // Closed before the listing, so files that SQLite keeps only while the store is open do not
    // count as a difference.
    reopened.m_Store.reset();
    EXPECT_EQ(FolderContents(folder.Path()), before);
}

TEST(PreferenceLock, OneGameAtATimeOnASavedGame)
{
    TestSupport::TempFolder folder;
    std::string error;
    auto first = Engine::PreferenceLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;
    // The lock must also refuse a second holder in the same process, so a lock owned by the
    // process as a whole would not do.
    EXPECT_FALSE(Engine::PreferenceLock::Acquire(folder.Path(), error));
    EXPECT_NE(error.find("already playing"), std::string::npos) << error;
    // The child returns 0 when it is refused, so 0 is the good result here.
    EXPECT_EQ(InChild(
                  [&]
                  {
                      std::string childError;
                      return Engine::PreferenceLock::Acquire(folder.Path(), childError) ? 1 : 0;
                  }),
              0)
        << "another process is refused too";
    first.reset();
    // The lock returned here is a temporary, released at the end of the statement, which leaves
    // the folder free for the child below.
    EXPECT_TRUE(Engine::PreferenceLock::Acquire(folder.Path(), error));
    // A game killed holding the lock never keeps the next one out.
    EXPECT_EQ(InChild(
                  [&]
                  {
                      std::string childError;
                      auto held = Engine::PreferenceLock::Acquire(folder.Path(), childError);
                      // The lock is still held at this point and no destructor runs, so it is the
                      // system that must release it when the process dies.
                      kill(getpid(), SIGKILL);
                      return 0;
                  }),
              -SIGKILL);
    EXPECT_TRUE(Engine::PreferenceLock::Acquire(folder.Path(), error)) << error;
}

} // namespace
