#include "ui/check_worker.h"

#include "archive/pbo_writer.h"
#include "gui_environment.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using testing_support::GuiEnvironment;

class CheckWorkerTest : public testing::Test {
protected:
    void SetUp() override { testing_support::EnsureApplication(); }

    // A folder of count archives, each declaring a class of its own.
    std::string Folder(const std::string& name, int count) const
    {
        std::filesystem::create_directories(Environment.Root / name);
        for (int i = 0; i < count; ++i) {
            const std::string patch = name + std::to_string(i);
            Environment.Root.Write(name + "/" + patch + ".pbo",
                                   archive_testing::PboWriter()
                                       .Member("config.cpp", "class CfgPatches { class " + patch + " {}; };")
                                       .Bytes());
        }
        return Environment.Root / (name + "/");
    }

    GuiEnvironment Environment;
};

// A run started over an earlier one replaces it: only the later run's outcome comes, once.
TEST_F(CheckWorkerTest, ARunStartedOverAnotherIsTheOnlyOneHeardOf)
{
    const std::string first = Folder("first", 300);
    const std::string second = Folder("second", 3);
    ui::CheckWorker worker;
    QSignalSpy finished(&worker, &ui::CheckWorker::Finished);
    QSignalSpy failed(&worker, &ui::CheckWorker::Failed);
    QSignalSpy progress(&worker, &ui::CheckWorker::ArchivesRead);

    worker.Start({first, std::nullopt, 1252, {}});
    worker.Start({second, std::nullopt, 1252, {}});

    ASSERT_TRUE(finished.wait(30000));
    // Whatever the first run had posted before it was stopped is dropped too.
    QTest::qWait(200);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    const auto outcome = finished.at(0).at(0).value<std::shared_ptr<const ui::CheckOutcome>>();
    EXPECT_EQ(outcome->Report.ArchivesChecked, 3u);
    for (const auto& told : progress)
        EXPECT_EQ(told.at(1).toULongLong(), 3u);
    EXPECT_FALSE(worker.Running());
}

TEST_F(CheckWorkerTest, AFolderThatCannotBeListedFailsWithTheReason)
{
    ui::CheckWorker worker;
    QSignalSpy finished(&worker, &ui::CheckWorker::Finished);
    QSignalSpy failed(&worker, &ui::CheckWorker::Failed);
    const std::string missing = Environment.Root / "missing/";

    worker.Start({missing, std::nullopt, 1252, {}});

    ASSERT_TRUE(failed.wait(30000));
    EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(QString::fromStdString("Cannot read folder " + missing + ": ")))
        << failed.at(0).at(0).toString().toStdString();
    EXPECT_EQ(finished.count(), 0);
}

} // namespace
