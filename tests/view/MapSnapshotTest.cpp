// Writes our scenario's map in every zoom mode to <build>/snapshots/map-N.png,
// drawn with the build folder's art, so it can be looked at from a build
// machine: ctest -R Snapshot
#include "app/ApplWindow.h"
#include "src/Ai/Control.h"
#include "src/util/Files.h"
#include "tests/support/TestHome.h"
#include "view/Draw.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(MapSnapshot, DrawsOurScenarioInEveryZoomMode) {
    testing_support::TestHome home;
    SetHomeDirectory(std::string(GARVESSA_BINARY_DIR) + "/home");
    Control engine;
    std::string error;
    ASSERT_TRUE(ApplWindow::OpenBattle(engine, "Scenarios/VellCrossing.scn", false, error))
        << error;
    Draw view(&engine);
    const QString folder = QString(GARVESSA_BINARY_DIR) + "/snapshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int mode = 0; mode < kZoomModeCount; ++mode) {
        view.SetZoomMode(mode);
        view.ResetView();
        const std::string file = (folder + QString("/map-%1.png").arg(mode)).toStdString();
        ASSERT_TRUE(view.SaveSnapshot(file, error)) << error;
        const QImage picture(QString::fromStdString(file));
        EXPECT_EQ(picture.size(), QSize(view.MapPixelWidth(), view.MapPixelHeight())) << mode;
        std::cout << "map picture: " << file << '\n';
    }
}

} // namespace
