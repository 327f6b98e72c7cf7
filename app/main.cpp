/*
 * Starts Qt, then runs its event loop only if InitInstance succeeds.
 */
#include "app/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return application.ExitInstance(qt.exec());
}
