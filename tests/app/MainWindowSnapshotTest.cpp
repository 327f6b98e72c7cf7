// Writes a picture of the main window, drawn without a display, to
// <build>/snapshots/mainwindow.png (and each menu to menu-<name>.png), so the window can be looked
// at from a build machine: ctest -R MainWindowSnapshot
#include "app/MainWindow.h"
#include "app/MapStatus.h"
#include "view/Draw.h"

#include "src/util/Files.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MainWindowSnapshot, WritesAPictureOfTheMainWindow) {
    // Our first scenario, as the program opens it at start-up, in the build
    // folder's home, where the art is.
    testing_support::TestHome home;
    SetHomeDirectory(std::string(GARVESSA_BINARY_DIR) + "/home");
    testing_support::FakePrompter prompter;
    MainWindow window{StartArguments{}};
    ASSERT_TRUE(window.Create());
    window.resize(1024, 640);
    window.show();
    QApplication::processEvents();
    EXPECT_NE(window.Status()->PaneText(0), "No battle loaded");
    // The map view lies in the window's middle part.
    ASSERT_NE(window.MapView(), nullptr);
    EXPECT_EQ(window.MapView()->parentWidget(), window.centralWidget());

    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1024, 640));
    // The menu bar is drawn: its strip holds more than one colour.
    std::set<QRgb> colours;
    const int barHeight = window.menuBar()->height();
    ASSERT_GT(barHeight, 0);
    for (int x = 0; x < 400; ++x)
        colours.insert(picture.pixel(x, barHeight / 2));
    EXPECT_GT(colours.size(), 2u);
    // The map is drawn below it: its ground holds more than a few colours.
    colours.clear();
    for (int x = 0; x < 1000; ++x)
        colours.insert(picture.pixel(x, 320));
    EXPECT_GT(colours.size(), 3u);

    const QString folder = QString(GARVESSA_BINARY_DIR) + "/snapshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/mainwindow.png";
    ASSERT_TRUE(picture.save(file, "PNG"));
    std::cout << "main window picture: " << file.toStdString() << '\n';

    // And each popup as it opens, with its items' states.
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        window.RefreshMenu(menu);
        menu->adjustSize();
        const QImage popup = menu->grab().toImage();
        ASSERT_FALSE(popup.isNull());
        ASSERT_TRUE(popup.save(folder + "/menu-" + title->text().toLower() + ".png", "PNG"));
    }
}

} // namespace
