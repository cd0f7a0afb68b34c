#include "ui/folder_watch.h"

#include "ui/text.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace ui {

namespace {

constexpr int QuietMilliseconds = 300;
constexpr int LongestMilliseconds = 2000;

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), Watcher(new QFileSystemWatcher(this))
{
    Quiet.setSingleShot(true);
    Quiet.setInterval(QuietMilliseconds);
    Longest.setSingleShot(true);
    Longest.setInterval(LongestMilliseconds);
    connect(&Quiet, &QTimer::timeout, this, &FolderWatch::Report);
    connect(&Longest, &QTimer::timeout, this, &FolderWatch::Report);
    connect(Watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::Noticed);
    connect(Watcher, &QFileSystemWatcher::fileChanged, this, &FolderWatch::Noticed);
}

void FolderWatch::Follow(const std::string& folder, const std::string& commentFile)
{
    const QStringList watched = Watcher->files() + Watcher->directories();
    if (!watched.isEmpty())
        Watcher->removePaths(watched);
    // What was noticed of the folder left behind is no news of this one.
    Quiet.stop();
    Longest.stop();
    // Qt watches paths by their text, so a folder whose name does not decode is not followed.
    Folder = ToDisplayPath(folder);
    CommentFile = ToDisplayPath(commentFile);
    Rewatch();
}

void FolderWatch::ReportLater()
{
    Quiet.start();
}

void FolderWatch::Noticed()
{
    // A save replaces the comment file by another, and a watch ends with the file or folder it
    // was on; the one that comes in its place is watched anew.
    Rewatch();
    Quiet.start();
    if (!Longest.isActive())
        Longest.start();
}

void FolderWatch::Report()
{
    Quiet.stop();
    Longest.stop();
    emit Changed();
}

void FolderWatch::Rewatch()
{
    // Asking for a path that is not there would only warn; the comment file's creation shows as a
    // change of the folder, which watches it then.
    if (!Folder.isEmpty() && !Watcher->directories().contains(Folder) && QFileInfo(Folder).isDir())
        Watcher->addPath(Folder);
    if (!CommentFile.isEmpty() && !Watcher->files().contains(CommentFile) && QFileInfo(CommentFile).isFile())
        Watcher->addPath(CommentFile);
}

} // namespace ui
