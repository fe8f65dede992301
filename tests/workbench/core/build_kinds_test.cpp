// Kinds of file, stems, suggested names, texts and command lines of the build
// commands; the command lines are run through a real /bin/sh.
#include "build_kinds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "test_programs.h"

namespace fs = std::filesystem;
using build::FileKind;

namespace {

using test_files::TempFolder;
// The folders' names hold a blank, as command lines must quote them.
const std::string folderPrefix = "build kinds";

using test_programs::outputOf;

// Writes the file, making the folders it stands in; executable when asked.
void makeFile(const fs::path& path, const std::string& content, bool executable = false)
{
    // Folders that already exist are no error here, so several files can be made in the same
    // folder.
    fs::create_directories(path.parent_path());
    // ASSERT_TRUE needs a function returning void and leaves only this helper: the failure is
    // recorded, but the calling test goes on.
    ASSERT_TRUE(test_files::writeFile(path, content)) << path;
    if (executable)
        fs::permissions(path, fs::perms::owner_all);
}

// File names that the shell would split, expand or run if they went in unquoted.
// Each would create the file "hacked" in the current folder if it ran anything.
const std::vector<std::string> oddNames{
    "with blank.psc",       "two  blanks .psc",    "it's.psc",
    "say \"hi\".psc",       "$HOME.psc",           "${PATH}x.psc",
    "a;touch hacked;b.psc", "x`touch hacked`.psc", "$(touch hacked).psc",
    "a&&touch hacked.psc",  "a|touch hacked.psc",  "star*.psc",
    "back\\slash.psc",      "new\nline.psc",       "'quoted'.psc",
    "a'\"'\"b.psc",         "-dash.psc",           "#hash.psc",
    "tab\there.psc",
};

}  // namespace

TEST(BuildKinds, KindByEndingWithoutRegardToCase)
{
    struct Case {
        const char* name;
        FileKind kind;
    };
    // Only the last ending of the file name counts: prog.psc.bak is other, and so is /w.psc/prog,
    // whose dot belongs to the folder. A bare ".c" is still a C source, although std::filesystem
    // sees no extension in such a name.
    const std::vector<Case> cases{
        {"/w/PROG.PSC", FileKind::pseudocode},
        {"/w/prog.psc", FileKind::pseudocode},
        {"/w/Prog.pSc", FileKind::pseudocode},
        {"/w/PROG.C", FileKind::cSource},
        {"/w/prog.c", FileKind::cSource},
        {"/w/PROG.MSG", FileKind::messages},
        {"/w/prog.Msg", FileKind::messages},
        {"/w/prog.cpp", FileKind::other},
        {"/w/prog.psc.bak", FileKind::other},
        {"/w/prog", FileKind::other},
        {"/w/progpsc", FileKind::other},
        {"/w/prog.ps", FileKind::other},
        {"/w.psc/prog", FileKind::other},
        {"Untitled", FileKind::other},
        {"Clipboard", FileKind::other},
        {"", FileKind::other},
        {".c", FileKind::cSource},
        {"/w/a b;c.PSC", FileKind::pseudocode},
        {"/w/subiect.alg", FileKind::pseudocode},
        {"/w/SUBIECT.ALG", FileKind::pseudocode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build::kindOf(c.name), c.kind) << "name: " << c.name;
}

TEST(BuildKinds, StemDropsTheKnownEnding)
{
    struct Case {
        const char* name;
        const char* stem;
    };
    // The folder stays part of the stem and just one ending goes, so prog.tar.psc becomes
    // prog.tar. A name with an unknown ending, such as prog.cpp, or with none is its own stem.
    const std::vector<Case> cases{
        {"/lucru/PROG.PSC", "/lucru/PROG"},     {"/lucru/prog.psc", "/lucru/prog"},
        {"/lucru/prog.C", "/lucru/prog"},       {"/lucru/prog.c", "/lucru/prog"},
        {"/lucru/prog.msg", "/lucru/prog"},     {"/lucru/prog.tar.psc", "/lucru/prog.tar"},
        {"/a b/x;y.psc", "/a b/x;y"},           {"Untitled", "Untitled"},
        {"/lucru/prog.cpp", "/lucru/prog.cpp"}, {"/lucru/subiect.alg", "/lucru/subiect"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build::stemOf(c.name), c.stem) << "name: " << c.name;
}

TEST(BuildKinds, TranslatorOutputsAreLowerCaseBesideTheStem)
{
    // The stem keeps its case and only the added ending is lower case, which matters where file
    // names are case-sensitive: PROG.PSC leads to PROG.c, not PROG.C.
    EXPECT_EQ(build::messageFileOf("/lucru/PROG"), "/lucru/PROG.msg");
    EXPECT_EQ(build::cFileOf("/lucru/PROG"), "/lucru/PROG.c");
}

TEST(BuildKinds, SuggestedNameReplacesOrAppendsTheExtension)
{
    struct Case {
        const char* name;
        const char* extension;
        const char* suggested;
    };
    // Unlike stemOf, this replaces any last extension, known or not: prog.tar.gz becomes
    // prog.tar.C. A dot in a folder name is left alone, a trailing dot counts as an empty
    // extension, and the new extension is used in the case given.
    const std::vector<Case> cases{
        {"/lucru/PROG.C", ".PSC", "/lucru/PROG.PSC"}, {"/lucru/PROG.PSC", ".C", "/lucru/PROG.C"},
        {"/lucru/prog.msg", ".C", "/lucru/prog.C"},   {"Untitled", ".C", "Untitled.C"},
        {"Clipboard", ".PSC", "Clipboard.PSC"},       {"/a.d/prog", ".PSC", "/a.d/prog.PSC"},
        {"/a/prog.tar.gz", ".C", "/a/prog.tar.C"},    {"/a/prog.", ".C", "/a/prog.C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build::withExtension(c.name, c.extension), c.suggested) << "name: " << c.name;
}

TEST(BuildKinds, WrongKindTexts)
{
    // No such files: the endings the translator reads and writes, in lower case.
    EXPECT_EQ(build::cannotTranslateText("/lucru/PROG.C"),
              "Fisierul '/lucru/PROG.C' nu poate fi translatat\n"
              "Utilizati fisierul '/lucru/PROG.psc' ptr. aceasta operatie !");
    EXPECT_EQ(build::cannotCompileText("/lucru/PROG.PSC"),
              "Fisierul '/lucru/PROG.PSC' nu poate fi compilat\n"
              "Utilizati fisierul '/lucru/PROG.c' ptr. aceasta operatie !");
    // A name without a known ending is its own stem, so the suggestion is the whole name with .c
    // added.
    EXPECT_EQ(build::cannotCompileText("Untitled"),
              "Fisierul 'Untitled' nu poate fi compilat\n"
              "Utilizati fisierul 'Untitled.c' ptr. aceasta operatie !");
    // The text is a C string, so EXPECT_STREQ compares the characters where EXPECT_EQ would
    // compare pointers.
    EXPECT_STREQ(build::useSourcesText, "Utilizati fisiere '.PSC' sau '.C' ptr. aceasta operatie");
}

TEST(BuildKinds, WrongKindNamesTheSourceAsItIsOnDisk)
{
    TempFolder folder{folderPrefix};
    // The two sources differ in the case of their ending. The names asked about below do not exist
    // themselves; only their stems lead to these files.
    makeFile(folder.path() / "UP.PSC", "start\r\nstop\r\n");
    makeFile(folder.path() / "low.psc", "start\r\nstop\r\n");
    const std::string up = (folder.path() / "UP").string();
    const std::string low = (folder.path() / "low").string();
    EXPECT_EQ(build::cannotTranslateText(up + ".c"), "Fisierul '" + up +
                                                         ".c' nu poate fi translatat\n"
                                                         "Utilizati fisierul '" +
                                                         up + ".PSC' ptr. aceasta operatie !");
    EXPECT_EQ(build::cannotTranslateText(low + ".C"), "Fisierul '" + low +
                                                          ".C' nu poate fi translatat\n"
                                                          "Utilizati fisierul '" +
                                                          low + ".psc' ptr. aceasta operatie !");
    // The C file is always the one the translator writes.
    EXPECT_EQ(build::cannotCompileText(up + ".PSC"), "Fisierul '" + up +
                                                         ".PSC' nu poate fi compilat\n"
                                                         "Utilizati fisierul '" +
                                                         up + ".c' ptr. aceasta operatie !");
}

TEST(BuildKinds, QuestionsAndPause)
{
    EXPECT_EQ(build::openQuestion("/lucru/PROG.msg"), "Deschid fisierul '/lucru/PROG.msg' ?");
    EXPECT_EQ(build::compileQuestion("/lucru/PROG.c"), "Compilez fisierul '/lucru/PROG.c' ?");
    EXPECT_EQ(build::translateQuestion("/lucru/PROG.psc"), "Translatez fisierul '/lucru/PROG.psc' ?");
    EXPECT_STREQ(build::pauseText, "Apasati o tasta pentru a continua...");
}

TEST(BuildKinds, CommandLinesOfPlainNames)
{
    EXPECT_EQ(build::clearCommand(), "clear");
    // Program and file are both quoted, since either path may hold a blank.
    EXPECT_EQ(build::translateCommand("/opt/bin/mirtal", "/lucru/PROG.psc"), "'/opt/bin/mirtal' '/lucru/PROG.psc'");
    EXPECT_EQ(build::listCommand("/lucru/PROG.msg"), "cat '/lucru/PROG.msg'");
    // The compiler command goes in unquoted because the shell must split it into program and
    // options; only the file name is quoted.
    EXPECT_EQ(build::compileCommand("gcc -x c -o prog", "/lucru/PROG.c"), "gcc -x c -o prog '/lucru/PROG.c'");
    // An empty command is not refused here and just leaves the separating blank;
    // compilerSettingProblem is what reports an empty setting.
    EXPECT_EQ(build::compileCommand("", "/lucru/PROG.c"), " '/lucru/PROG.c'");
}

// Each odd name reaches the program as one argument, unchanged, and runs nothing.
TEST(BuildKinds, OddNamesReachTheProgramsUnchanged)
{
    TempFolder folder{folderPrefix};
    ASSERT_FALSE(folder.path().empty());
    // The blank in the script's own name checks that the program path is quoted too.
    const fs::path echoArgs = folder.path() / "echo args";
    // Each argument is printed in its own brackets, so a name split at a blank would show as
    // [a][b] instead of [a b].
    makeFile(echoArgs, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done\n", true);
    // Commands run inside the temporary folder, so a name that did run "touch hacked" would leave
    // the file where the check at the end of the loop looks for it.
    const std::string inFolder = "cd '" + folder.path().string() + "' && ";
    for (const auto& odd : oddNames) {
        const std::string source = (folder.path() / odd).string();
        const std::string stem = build::stemOf(source);
        EXPECT_EQ(outputOf(inFolder + build::translateCommand(echoArgs.string(), source)), "[" + source + "]")
            << "name: " << odd;
        // printf stands in for the compiler. It repeats its format for each further argument, so a
        // split name would again show as several bracketed parts.
        EXPECT_EQ(outputOf(inFolder + build::compileCommand("printf '[%s]'", build::cFileOf(stem))),
                  "[" + build::cFileOf(stem) + "]")
            << "name: " << odd;

        // The message file really gets the odd name, so cat can print its line only if the quoted
        // name leads to exactly that file.
        makeFile(build::messageFileOf(stem), "Linia 1: mesaj\n");
        EXPECT_EQ(outputOf(inFolder + build::listCommand(build::messageFileOf(stem))), "Linia 1: mesaj\n")
            << "name: " << odd;

        EXPECT_FALSE(fs::exists(folder.path() / "hacked")) << "name: " << odd;
    }
}

TEST(BuildKinds, CompilerCommandIsTheFirstLineOfProiectIni)
{
    using Status = build::CompilerSetting::Status;
    struct Case {
        std::string content;
        Status status;
        std::string command;
    };
    // The longest command allowed, to test both sides of the limit: this many characters are
    // accepted, one more is tooLong and gives no command. The line end is not counted.
    const std::string longest(build::maxCompilerCommand, 'x');
    // A line end of either style is dropped, while blanks inside and after the command are kept. A
    // first line of blanks alone counts as empty, and "\ngcc\n" is empty too, since later lines
    // are never searched for a command.
    const std::vector<Case> cases{
        {"gcc -w -lm", Status::found, "gcc -w -lm"},
        {"gcc -w -lm\n", Status::found, "gcc -w -lm"},
        {"gcc -w -lm\r\n", Status::found, "gcc -w -lm"},
        {"gcc\n\n", Status::found, "gcc"},
        {"gcc -c\necho second line\n", Status::found, "gcc -c"},
        {"cc  -o 'a b'\tx \n", Status::found, "cc  -o 'a b'\tx "},
        {longest + "\n", Status::found, longest},
        {longest + "x\n", Status::tooLong, ""},
        {"", Status::empty, ""},
        {"\n", Status::empty, ""},
        {" \t\r\n", Status::empty, ""},
        {"\ngcc\n", Status::empty, ""},
    };
    TempFolder folder{folderPrefix};
    ASSERT_FALSE(folder.path().empty());
    const fs::path ini = folder.path() / "proiect.ini";
    for (const auto& c : cases) {
        // Cut to 40 characters so that the cases near the length limit do not flood the failure
        // message.
        SCOPED_TRACE("content: " + c.content.substr(0, 40));
        makeFile(ini, c.content);
        const auto setting = build::readCompilerSetting(ini.string());
        // An empty or too long command still gives a value; the status tells what is wrong with
        // it.
        ASSERT_TRUE(setting.has_value());
        EXPECT_EQ(setting->status, c.status);
        EXPECT_EQ(setting->command, c.command);
        EXPECT_EQ(setting->iniPath, ini.string());
    }
}

TEST(BuildKinds, MissingOrUnreadableProiectIni)
{
    using Status = build::CompilerSetting::Status;
    TempFolder folder{folderPrefix};
    // No value means that there is no such file, which is different from a file that is there but
    // cannot be read.
    EXPECT_FALSE(build::readCompilerSetting((folder.path() / "proiect.ini").string()).has_value());
    // A folder of that name exists but cannot be read as a file, whoever runs the test; taking
    // away read permission would not stop root.
    fs::create_directory(folder.path() / "proiect.ini");
    const auto ofFolder = build::readCompilerSetting((folder.path() / "proiect.ini").string());
    ASSERT_TRUE(ofFolder.has_value());
    EXPECT_EQ(ofFolder->status, Status::unreadable);
    EXPECT_EQ(ofFolder->command, "");
}

TEST(BuildKinds, ProiectIniOfTheFirstFolderThatHasOne)
{
    using Status = build::CompilerSetting::Status;
    TempFolder folder{folderPrefix};
    const fs::path source = folder.path() / "source";
    const fs::path start = folder.path() / "start";
    fs::create_directories(source);
    makeFile(start / "proiect.ini", "start-compiler\n");
    // The source folder comes first but has no proiect.ini yet, so the search must pass on to the
    // start folder.
    const std::vector<std::string> folders{source.string(), start.string()};
    EXPECT_EQ(build::findCompilerSetting(folders).command, "start-compiler");
    EXPECT_EQ(build::findCompilerSetting(folders).iniPath, (start / "proiect.ini").string());
    makeFile(source / "proiect.ini", "");
    // An empty one where the source is stops the search: it is what the student wrote.
    EXPECT_EQ(build::findCompilerSetting(folders).status, Status::empty);

    // With no file in any folder, the built-in command is used and iniPath stays empty, as there
    // is no file to name.
    const auto builtIn = build::findCompilerSetting({(folder.path() / "none").string()});
    EXPECT_EQ(builtIn.status, Status::builtIn);
    EXPECT_EQ(builtIn.iniPath, "");
    EXPECT_EQ(builtIn.command, build::builtInCompilerCommand);
}

TEST(BuildKinds, BuiltInCompilerIsTheShippedOne)
{
    // The constant in the program and the first line of examples/proiect.ini must be changed
    // together, or this test fails.
    const auto shipped =
        build::readCompilerSetting((fs::path(MIRTAL_SOURCE_DIR) / "examples" / "proiect.ini").string());
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->command, build::builtInCompilerCommand);
}

TEST(BuildKinds, ProiectIniFoldersInOrder)
{
    const auto folders = build::compilerIniFolders("/lucru/sub/prog.c", "/acasa");
    // Only the first three folders are pinned; more may follow. The size is asserted first because
    // the lines below index the vector.
    ASSERT_GE(folders.size(), 3u);
    // The search starts in the folder of the source file, then takes the folder passed as second
    // argument. Of the third only the last part is checked, so its location may vary.
    EXPECT_EQ(folders[0], "/lucru/sub");
    EXPECT_EQ(folders[1], "/acasa");
    EXPECT_EQ(fs::path(folders[2]).filename(), "examples");
}

TEST(BuildKinds, ProiectIniProblemsAreSaid)
{
    using Status = build::CompilerSetting::Status;
    EXPECT_EQ(build::compilerSettingProblem({Status::empty, "", "/l/proiect.ini"}),
              "Fisierul '/l/proiect.ini' nu contine comanda de compilare.");
    EXPECT_EQ(build::compilerSettingProblem({Status::unreadable, "", "/l/proiect.ini"}),
              "Fisierul '/l/proiect.ini' nu poate fi citit.");
    // The limit is spelled out in the expected text, so a change of the number in the message has
    // to be made here as well.
    EXPECT_EQ(build::compilerSettingProblem({Status::tooLong, "", "/l/proiect.ini"}),
              "Fisierul '/l/proiect.ini' are comanda de compilare prea lunga (peste 2048 de caractere).");
    // An empty text means that the setting can be used; found and builtIn are the two statuses
    // that give it.
    EXPECT_EQ(build::compilerSettingProblem({Status::found, "gcc", "/l/proiect.ini"}), "");
    EXPECT_EQ(build::compilerSettingProblem({Status::builtIn, "gcc", ""}), "");
}

TEST(BuildKinds, TranslatorBesideTheWorkbenchElseFromPath)
{
    TempFolder folder{folderPrefix};
    ASSERT_FALSE(folder.path().empty());
    const fs::path installed = folder.path() / "bin";
    makeFile(installed / "workbench", "", true);
    makeFile(installed / "mirtal", "", true);
    // A translator in the same folder as the workbench is found by its full path.
    EXPECT_EQ(build::findTranslator((installed / "workbench").string()), (installed / "mirtal").string());

    // In a build tree the two programs stand in sibling folders, so from build/workbench/workbench
    // the search must reach build/translator/mirtal.
    const fs::path tree = folder.path() / "build";
    makeFile(tree / "workbench" / "workbench", "", true);
    makeFile(tree / "translator" / "mirtal", "", true);
    EXPECT_EQ(build::findTranslator((tree / "workbench" / "workbench").string()),
              (tree / "translator" / "mirtal").string());

    const fs::path plain = folder.path() / "plain";
    makeFile(plain / "workbench", "", true);
    makeFile(plain / "mirtal", "");  // not executable
    // A file that cannot be executed is passed over, and the bare name is returned, which leaves
    // the shell to look it up in PATH.
    EXPECT_EQ(build::findTranslator((plain / "workbench").string()), "mirtal");

    // Folders usually carry the execute permission too, so checking permissions alone would accept
    // them. Both places searched hold a folder named mirtal here, and neither may be taken.
    const fs::path folders = folder.path() / "folders";
    makeFile(folders / "bin" / "workbench", "", true);
    fs::create_directories(folders / "bin" / "mirtal");
    fs::create_directories(folders / "translator" / "mirtal");
    EXPECT_EQ(build::findTranslator((folders / "bin" / "workbench").string()), "mirtal");
    // When the program's own path is unknown there is nowhere to look beside it, so the bare name
    // is the answer again.
    EXPECT_EQ(build::findTranslator(""), "mirtal");
}

TEST(BuildKinds, OwnExecutableIsThisProgram)
{
    const std::string self = build::ownExecutable();
    ASSERT_FALSE(self.empty());
    // On Linux /proc/self/exe leads to the running program. The comparison is by file and not by
    // spelling, so a path written differently still matches.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}
