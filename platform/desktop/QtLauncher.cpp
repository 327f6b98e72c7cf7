/*
 * Turns a program name into a path where it can, then starts it detached through QProcess.
 */
#include "platform/desktop/QtLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace platform {

std::string QtLauncher::Resolve(const std::string& program) {
    const QString name = QString::fromStdString(program);
    // A name with a slash is already a path and is not searched for.
    if (name.contains('/'))
        return program;
    for (const QString& dir : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QFileInfo candidate(QDir(dir), name);
        // Requires an executable regular file, so a directory or data file of the same name is
        // passed over.
        if (!dir.isEmpty() && candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath().toStdString();
    }
    // The bare name is kept, which leaves the search path to QProcess.
    return program;
}

bool QtLauncher::StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(Resolve(program)), args);
}

} // namespace platform
