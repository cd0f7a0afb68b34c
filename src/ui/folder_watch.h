#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>

class QFileSystemWatcher;

namespace ui {

// Follows the changes that other programs make to the addon folder and to its comment file. A
// burst of changes, such as thousands of renames, is reported once, when the folder has been quiet
// for a moment; a stream that never stops is still reported now and then.
class FolderWatch final : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject* parent = nullptr);

    // Watches this folder and this file in it in place of what was watched before. A path that
    // cannot be watched (missing, or the system's limit of watches reached) is simply not followed.
    void Follow(const std::string& folder, const std::string& commentFile);
    // Reports the changes again later, for whoever was told cannot take them now.
    void ReportLater();

signals:
    void Changed();

private:
    void Noticed();
    void Report();
    void Rewatch();

    QFileSystemWatcher* Watcher;
    QTimer Quiet;
    QTimer Longest;
    QString Folder;
    QString CommentFile;
};

} // namespace ui
