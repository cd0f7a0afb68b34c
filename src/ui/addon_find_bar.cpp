#include "ui/addon_find_bar.h"

#include "comments/comment_matching.h"
#include "ui/addon_list_model.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace ui {

void FindableAddons::Invalidate()
{
    Made = false;
    Addons.clear();
    Places.clear();
}

void FindableAddons::Make(const comments::CommentList& comments, comments::CommentStyle style,
                          const platform::CodePageCodec& codec, AddonListModel& active, AddonListModel& hidden)
{
    std::vector<std::string> names;
    names.reserve(active.TotalCount() + hidden.TotalCount());
    for (const AddonListModel* list : {&active, &hidden}) {
        for (const std::string_view name : list->AllNames())
            names.emplace_back(name);
    }
    // One pass over the entries for every addon, as the command line lists them.
    const auto found = comments::FindComments(comments, style, names, codec);
    Addons.clear();
    Addons.reserve(names.size());
    Places.clear();
    Places.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        Addons.push_back(folder::MakeFindable(names[i], found[i].value_or(std::string()), codec));
        Places.emplace(names[i], static_cast<std::uint32_t>(i));
    }
    const auto placeOf = [this](const std::string& name) {
        const auto place = Places.find(name);
        return place == Places.end() ? AddonListModel::NoTag : place->second;
    };
    active.TagRows(placeOf);
    hidden.TagRows(placeOf);
    Made = true;
}

void FindableAddons::Rename(const std::string& from, const std::string& to, const platform::CodePageCodec& codec)
{
    const auto place = Places.find(from);
    if (place == Places.end())
        return;
    const std::string comment = Addons[place->second].Comment;
    Places.erase(place);
    Places[to] = static_cast<std::uint32_t>(Addons.size());
    Addons.push_back(folder::MakeFindable(to, comment, codec));
}

const folder::FindableAddon* FindableAddons::Find(const std::string& fileName, std::uint32_t tag) const
{
    if (tag < Addons.size())
        return &Addons[tag];
    const auto place = Places.find(fileName);
    return place == Places.end() ? nullptr : &Addons[place->second];
}

AddonFindBar::AddonFindBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("FindBar"));
    setMovable(false);
    setFloatable(false);
    // The bar is opened through "Find...", not from the list of bars that a right click offers.
    toggleViewAction()->setVisible(false);
    addWidget(new QLabel(tr("Find: "), this));
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setPlaceholderText(tr("Name or comment"));
    // Only the lists take drops; a path dropped here would pass for a typed text.
    FindEdit->setAcceptDrops(false);
    addWidget(FindEdit);
    QAction* close = addAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton), tr("Close"));
    CloseButton = qobject_cast<QToolButton*>(widgetForAction(close));
    CloseButton->setObjectName(QStringLiteral("FindClose"));
    connect(close, &QAction::triggered, this, &AddonFindBar::CloseRequested);
    FindEdit->installEventFilter(this);
}

bool AddonFindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FindEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit CloseRequested();
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace ui
