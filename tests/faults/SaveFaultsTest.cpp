// SPDX-License-Identifier: GPL-3.0-or-later
// Saving every kind of output where it cannot be written: a full disk, a folder the user may
// not write, a path that is a folder. Each shows a message naming the place, leaves the old
// file as it was, leaves no temporary file behind and keeps the drawings in inches.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestSupport.h"
#include "app/DefinitionFile.h"
#include "app/Commands.h"
#include "drawing/CadElements.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

namespace fs = std::filesystem;

// Each failure test puts this text in the target before saving and expects the same bytes
// afterwards; the first test expects every real output to be longer than it.
const std::string kOld = "the user's old file\n";

struct Output {
    const char* name;
    const char* file;
    // Gets the workspace and the target path. Outputs saved through a menu take the path from the
    // scripted file-name queue instead.
    std::function<void(Workspace&, const std::string&)> save;
    // The PDF command leaves the print development with its page grid in the view, by
    // design; it never converts units.
    bool keepsView = true;
};

// Built once and shared by every test. The menu-driven entries cast ws.ui to ScriptedUi, which
// holds for each Workspace a Part builds.
const std::vector<Output>& Outputs()
{
    static const std::vector<Output> outputs = {
        {"flat pattern DXF", "flat.dxf", [](Workspace& ws, const std::string& p) { SaveFlatCad(ws, p); }},
        {"flat pattern CDL", "flat.cdl", [](Workspace& ws, const std::string& p) { SaveFlatCad(ws, p); }},
        {"sheet IGES", "sheet.igs", [](Workspace& ws, const std::string& p) { SaveSheetCad(ws, p); }},
        {"wire model DXF", "wire.dxf", [](Workspace& ws, const std::string& p) { Save3DCad(ws, p); }},
        {"PDF", "part.pdf",
         [](Workspace& ws, const std::string& p) {
             static_cast<ScriptedUi&>(ws.ui).fileNames = {p};
             MenuSaveFlatPatternPdf(ws);
         },
         false},
        {"definition", "part.cone", [](Workspace& ws, const std::string& p) { SaveDefinition(ws, p); }},
        {"dimension file", "dims.txt",
         [](Workspace& ws, const std::string& p) {
             static_cast<ScriptedUi&>(ws.ui).fileNames = {p};
             MenuDimensionFile(ws);
         }},
    };
    return outputs;
}

// Coordinates 1 to 6 of each element outside layers 5 to 7. Comparing these before and after a
// save shows whether a unit conversion was left in the drawing.
std::vector<double> Coordinates(const TCadDraw& draw)
{
    std::vector<double> v;
    for (const TElement& e : draw.Elements)
        if (e.Layer < 5 || e.Layer > 7)
            for (int i = 1; i <= 6; ++i)
                v.push_back(e.Coord[i]);
    return v;
}

// A cone in millimetres on a sheet: every output has something to write and the
// CAD saves have a unit to convert to.
struct Part {
    // Members are set up in declaration order before this body runs, so data, ui and ws already
    // exist. Calculate then fills both drawings, and these snapshots are the reference that
    // CheckFailure compares against.
    Part()
    {
        // DataFolder is joined to file names as a string, so it needs the trailing slash.
        ws.State.DataFolder = data.Path().string() + "/";
        ws.Form.UnitsComboBox.index = 2;
        ws.Form.ConeTopDiameter.text = "127";
        ws.Form.ConeBottomDiameter.text = "254";
        ws.Form.ConeHeight.text = "203.2";
        ws.Form.SheetWidth.text = "1219";
        ws.Form.SheetHeight.text = "2438";
        Calculate(ws);
        flat = Coordinates(ws.CadDraw1);
        sheet = Coordinates(ws.CadDraw2);
    }

    // Empty when the save failed as it should; else what went wrong.
    std::string CheckFailure(const fs::path& folder, const Output& o, size_t messagesBefore)
    {
        std::string problems;
        // Counted against the size taken just before the save, so messages from Calculate do not
        // count as the failure message.
        if (ui.messages.size() <= messagesBefore)
            problems += "no message was shown; ";
        else {
            const auto& m = ui.messages.back();
            if (m.type != MessageKind::WarningOk)
                problems += "the last message is no warning; ";
            // The body must contain the folder's path.
            if (m.body.find(folder.string()) == std::string::npos)
                problems += "the message does not name the place: " + m.title + ": " + m.body + "; ";
        }
        // The PDF output is exempt from the flat pattern check; the sheet is checked for every
        // output.
        if (o.keepsView && Coordinates(ws.CadDraw1) != flat)
            problems += "the flat pattern is not back in inches; ";
        if (Coordinates(ws.CadDraw2) != sheet)
            problems += "the sheet is not back in inches; ";
        return problems;
    }

    test::TempDir data;
    ScriptedUi ui;
    // Built on ui, which is declared above it and so exists first.
    Workspace ws{ui};
    std::vector<double> flat, sheet;
};

// The names in a folder other than the expected ones: temporary files left behind.
std::vector<std::string> Leftovers(const fs::path& folder, const std::vector<std::string>& expected)
{
    // Every entry of the folder whose name is not in expected, such as a temporary file a failed
    // save left behind.
    std::vector<std::string> extra;
    for (const auto& e : fs::directory_iterator(folder)) {
        const auto name = e.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            extra.push_back(name);
    }
    return extra;
}

TEST(SaveFaults, PartHasSomethingToWrite)
{
    // If an output wrote nothing, the failure tests below could pass without showing anything, so
    // each output is first saved for real.
    Part part;
    ASSERT_GT(part.flat.size(), 0u);
    ASSERT_GT(part.sheet.size(), 0u);
    test::TempDir dir;
    for (const auto& o : Outputs()) {
        const auto path = (dir / o.file).string();
        o.save(part.ws, path);
        EXPECT_GT(fs::file_size(path), kOld.size()) << o.name;
    }
    // GoogleTest evaluates the streamed text only when the expectation fails, so messages[0] is
    // read only when a message exists.
    EXPECT_TRUE(part.ui.messages.empty()) << part.ui.messages[0].title << part.ui.messages[0].body;
}

TEST(SaveFaults, PathIsAFolder)
{
    for (const auto& o : Outputs()) {
        SCOPED_TRACE(o.name);
        Part part;
        test::TempDir dir;
        const fs::path target = dir / o.file;
        // A folder stands where the file should go, with a file inside that must survive
        // untouched.
        fs::create_directory(target);
        std::ofstream(target / "inside.txt") << kOld;
        const size_t before = part.ui.messages.size();
        o.save(part.ws, target.string());
        // The message must name the folder that holds the target.
        EXPECT_EQ(part.CheckFailure(dir.Path(), o, before), "");
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(test::ReadFileBytes(target / "inside.txt"), kOld);
        EXPECT_EQ(Leftovers(dir.Path(), {o.file}), std::vector<std::string>{});
    }
}

// A 64 KiB memory file system, filled up after the user's old file was put there.
class FullDisk {
public:
    // Mounting needs privileges; FMounted records whether it worked, and the destructor unmounts
    // only in that case.
    FullDisk()
    {
        FPath = FDir / "disk";
        fs::create_directory(FPath);
        FMounted = ::mount("tmpfs", FPath.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk()
    {
        if (FMounted)
            ::umount(FPath.c_str());
    }
    bool Mounted() const { return FMounted; }
    const fs::path& Path() const { return FPath; }
    // Writes up to 1000 blocks of 512 bytes, far more than 64 KiB, and stops once the stream
    // fails. The flush after each block makes the full disk show up at that block.
    void Fill()
    {
        std::ofstream filler(FPath / "filler", std::ios::binary);
        const std::string block(512, 'x');
        for (int i = 0; i < 1000 && filler; ++i)
            filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
    }

private:
    // Declared before FPath and so destroyed after the destructor has unmounted the disk.
    test::TempDir FDir;
    fs::path FPath;
    bool FMounted = false;
};

TEST(SaveFaults, FullDisk)
{
    {
        // Only a probe: it is unmounted at the end of this block, and each output below gets a
        // fresh disk.
        FullDisk probe;
        if (!probe.Mounted())
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
    }
    for (const auto& o : Outputs()) {
        SCOPED_TRACE(o.name);
        Part part;
        FullDisk disk;
        const fs::path target = disk.Path() / o.file;
        // Written while the disk still has room; Fill then takes the rest.
        std::ofstream(target, std::ios::binary) << kOld;
        disk.Fill();
        const size_t before = part.ui.messages.size();
        o.save(part.ws, target.string());
        EXPECT_EQ(part.CheckFailure(disk.Path(), o, before), "");
        EXPECT_EQ(test::ReadFileBytes(target), kOld);
        // The filler is expected, and nothing else besides the target.
        EXPECT_EQ(Leftovers(disk.Path(), {o.file, "filler"}), std::vector<std::string>{});
    }
}

// The user may not write the folder. Root writes anywhere, so as root the save runs in a
// child process that has become the unprivileged user "nobody".
TEST(SaveFaults, ReadOnlyFolder)
{
    // Used as both the user and the group id.
    const uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    for (const auto& o : Outputs()) {
        SCOPED_TRACE(o.name);
        test::TempDir dir;
        const fs::path folder = dir / "readonly";
        fs::create_directory(folder);
        const fs::path target = folder / o.file;
        std::ofstream(target, std::ios::binary) << kOld;
        ::chmod(dir.Path().c_str(), 0755);
        ::chmod(folder.c_str(), 0555);
        ::chmod(target.c_str(), 0444);
        // Without root, the folder's mode alone stops the save, so it runs in this process.
        if (!root) {
            Part part;
            const size_t before = part.ui.messages.size();
            o.save(part.ws, target.string());
            EXPECT_EQ(part.CheckFailure(folder, o, before), "");
        } else {
            // The child sends its CheckFailure result back through the pipe. Each side closes the
            // end it does not use, so the parent's read sees end-of-file once the child exits.
            int pipeFd[2];
            ASSERT_EQ(::pipe(pipeFd), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(pipeFd[0]);
                std::string problems;
                // Supplementary groups and the group id are dropped before the user id, because
                // after setuid the process may no longer change them. "skip" tells the parent that
                // the switch failed.
                if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                    problems = "skip";
                } else {
                    Part part;
                    part.ws.State.DataFolder = "/nonexistent/";
                    const size_t before = part.ui.messages.size();
                    o.save(part.ws, target.string());
                    problems = part.CheckFailure(folder, o, before);
                }
                (void)!::write(pipeFd[1], problems.data(), problems.size());
                ::_exit(0);
            }
            ::close(pipeFd[1]);
            std::string problems;
            char buf[512];
            // Reads until end-of-file or an error, collecting everything the child wrote.
            for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
                problems.append(buf, static_cast<size_t>(n));
            ::close(pipeFd[0]);
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A child killed by a signal may have sent only part of its result.
            ASSERT_TRUE(WIFEXITED(status)) << "the save as nobody ended with a signal";
            if (problems == "skip")
                GTEST_SKIP() << "cannot become the user nobody";
            EXPECT_EQ(problems, "");
        }
        // Checked in this process for both branches, while the folder is still read-only; its mode
        // is set back to 0755 afterwards.
        EXPECT_EQ(test::ReadFileBytes(target), kOld);
        EXPECT_EQ(Leftovers(folder, {o.file}), std::vector<std::string>{});
        ::chmod(folder.c_str(), 0755);
    }
}

} // namespace
} // namespace frustik
