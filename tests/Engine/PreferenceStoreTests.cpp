/*
 * Opens SQLite preference files in a temporary folder and checks what a later open finds in them:
 * after an ordinary close, after the writing process was killed, and when the file held garbage.
 * Each test has its own folder, so no values pass between them.
 */
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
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
        opened.m_Store->SetString("Name", "Ana \"Sea\" O'Brien; DROP TABLE prefs;");
        // A second write to a key replaces the first, which is why three entries are expected
        // below, not four.
        opened.m_Store->SetInt("Level", 13);
    }
    // The block above has ended, so the first store is destroyed before the file is opened again.
    auto reopened = Engine::SqlitePreferenceStore::Open(file);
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
        // SIGKILL cannot be caught, so no destructor or exit handler runs in the child. The value
        // survives only if SetInt had already handed it to the file.
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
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
            garbage.put(static_cast<char>((i * 7919) & 0xFF));
        }
    }
    auto opened = Engine::SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(opened.m_Store);
    EXPECT_TRUE(std::filesystem::exists(opened.m_MovedAsidePath));
    // The full size shows that the old bytes were kept.
    EXPECT_EQ(std::filesystem::file_size(opened.m_MovedAsidePath), 4096u);
    EXPECT_NE(opened.m_RecoveryMessage.find(opened.m_MovedAsidePath.string()), std::string::npos);
    EXPECT_TRUE(opened.m_Store->Entries().empty());
    opened.m_Store->SetInt("Fresh", 1);
    EXPECT_EQ(Engine::SqlitePreferenceStore::Open(file).m_Store->GetInt("Fresh"), 1);
}

} // namespace
