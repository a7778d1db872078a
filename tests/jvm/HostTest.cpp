// The checks themselves are Java, in tests/jvm/java. They run the built library, window and all.

#include <cstdlib>

#include "JavaMachine.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

class HostTest : public JavaMachine {
protected:
    // A constructor runs before `SetUp`, so the environment is in place by then. With HOME in the
    // scratch folder, files written there stay out of the real home.
    HostTest() {
        setenv("HOME", scratchFolder().c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
    }
};

// The returned text is not looked at, so a failed Java check has to fail the test inside `run`.
TEST_F(HostTest, SavesOfAnySizeAndContentComeBackUnchanged) { run("SaveChecks", "roundTrip"); }
TEST_F(HostTest, AFirstRunLeavesAPrivateSave) { run("SaveChecks", "firstRun"); }
TEST_F(HostTest, ADamagedSaveIsKeptUnderAnotherName) { run("SaveChecks", "damagedSave"); }
TEST_F(HostTest, NoSaveIsPulledBeforeTheHandOver) { run("SaveChecks", "requestBeforeHandOver"); }
TEST_F(HostTest, OnlyASoundServerCopyReplacesTheSave) { run("SaveChecks", "serverCopy"); }
TEST_F(HostTest, WhatTheHostTakesForASaveTheGameCanRead) { run("SaveChecks", "parsersAgree"); }

TEST_F(HostTest, AFailedWriteIsReportedAndLeavesTheOldFile) { run("StorageChecks", "failedWrite"); }
TEST_F(HostTest, ValuesOutliveTheProcess) { run("StorageChecks", "values"); }

TEST_F(HostTest, SharesAndPicturesAreReal) { run("ServiceChecks", "services"); }
TEST_F(HostTest, SignaturesAreTheStandardOnes) { run("ServiceChecks", "signatures"); }
TEST_F(HostTest, TheCalendarCountsAsTheGameExpects) { run("ServiceChecks", "calendar"); }

using LongHostTest = HostTest;

// The alias gives these tests a suite name of their own, by which a filter can pick or skip them.
TEST_F(LongHostTest, EveryEntryPointSurvivesAnyArgumentsBeforeAndAfterTheLaunch) { run("EntryChecks", "callAll"); }
TEST_F(LongHostTest, KilledWhileSavingItAlwaysLeavesAWholeSave) { run("StorageChecks", "killWhileSaving"); }

// `name` goes into LC_ALL, and `told` is the answer expected for it.
struct Locale {
    const char* name;
    const char* told;
};

class LanguageTest : public HostTest, public testing::WithParamInterface<Locale> {
protected:
    // Runs after the base constructor and so replaces its C.UTF-8.
    LanguageTest() { setenv("LC_ALL", GetParam().name, 1); }
};

TEST_P(LanguageTest, FollowsTheLocale) { EXPECT_EQ(run("ServiceChecks", "language"), GetParam().told); }

// `told` has four parts with a space between them. German keeps DE but gets en in the second part
// and null in the fourth. For C the third part is empty, which leaves two spaces in a row.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest,
                         testing::Values(Locale{"pt_BR.UTF-8", "pt-BR pt BR Cancelar"},
                                         Locale{"zh_CN.UTF-8", "zh-Hans-CN zh-Hans CN 取消"},
                                         Locale{"de_DE@euro", "de-DE en DE null"}, Locale{"C", "en en  null"}));

}  // namespace
}  // namespace quorrix::test
