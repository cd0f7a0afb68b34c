#pragma once

#include "comments/comment_files.h"
#include "comments/comment_style.h"
#include "folder/addon_find.h"
#include "platform/text_codec.h"

#include <QToolBar>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class QLineEdit;
class QToolButton;

namespace ui {

class AddonListModel;

// What a find compares for every addon of both lists. Made once per refresh or change of the
// comments, when a find first needs it, so that a keystroke only searches: each row of the lists
// is tagged with the place of its texts, which a keystroke reads without a lookup by name.
class FindableAddons final {
public:
    bool Valid() const { return Made; }
    void Invalidate();
    void Make(const comments::CommentList& comments, comments::CommentStyle style,
              const platform::CodePageCodec& codec, AddonListModel& active, AddonListModel& hidden);
    // A hidden or unhidden addon keeps its comment under its new name.
    void Rename(const std::string& from, const std::string& to, const platform::CodePageCodec& codec);
    // Nothing for a name that came after the last Make.
    const folder::FindableAddon* Find(const std::string& fileName, std::uint32_t tag) const;

private:
    std::vector<folder::FindableAddon> Addons;
    std::unordered_map<std::string, std::uint32_t> Places;
    bool Made = false;
};

// The one-line bar under the lists that narrows both to the addons whose name or comment holds
// the text typed into it; Esc or its close button close it.
class AddonFindBar final : public QToolBar {
    Q_OBJECT

public:
    explicit AddonFindBar(QWidget* parent);

    QLineEdit* FindEdit = nullptr;
    QToolButton* CloseButton = nullptr;
    FindableAddons Findable;

signals:
    void CloseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
