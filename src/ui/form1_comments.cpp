#include "ui/form1.h"

#include "comments/comment_matching.h"
#include "comments/comment_saving.h"
#include "platform/file_names.h"
#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"
#include "ui/text.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

// The editor separates lines with "\n"; the comment files keep CR LF.
QString CommentToText(const std::string& comment, const platform::CodePageCodec& codec)
{
    const std::string utf8 = codec.ToUtf8Lines(comment);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The raw text keeps non-breaking spaces, which the plain text would turn into spaces.
QString EditorText(const QPlainTextEdit& editor)
{
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

comments::EntryMatcher MatcherFor(comments::CommentStyle style, const std::string& baseName,
                                  const platform::CodePageCodec& codec, const AddonListModel& active,
                                  const AddonListModel& hidden)
{
    std::vector<std::string_view> fileNames = active.AllNames();
    const auto hiddenNames = hidden.AllNames();
    fileNames.insert(fileNames.end(), hiddenNames.begin(), hiddenNames.end());
    return comments::MatcherAmong(style, baseName, codec, fileNames);
}

// The row whose selection a change of the selection should show, or -1. Only the last item
// selected decides what is shown, so a selection of many rows shows one comment rather than
// thousands in turn: the row the user clicked or moved to when it became selected, else the last
// row that did. A list whose rows were rebuilt has no current row until the user gives it one;
// a selection that code restores then is not the user's, and shows nothing.
int RowToShow(const AddonListView& list, const QItemSelection& selected)
{
    const QModelIndex current = list.currentIndex();
    if (!current.isValid() || selected.isEmpty())
        return -1;
    if (selected.contains(current))
        return current.row();
    int last = -1;
    for (const QItemSelectionRange& range : selected)
        last = std::max(last, range.bottom());
    return last;
}

} // namespace

void TForm1::WireComments()
{
    for (AddonListView* list : {ListView1, ListView2}) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list](const QItemSelection& selected) {
                    if (const int row = RowToShow(*list, selected); row >= 0)
                        Guarded([this, list, row] { ListView1SelectItem(*list, row, true); });
                });
    }
    Wire(Memo2, &QPlainTextEdit::textChanged, &TForm1::Memo2Change);
    Wire(SaveBtn, &QPushButton::clicked, &TForm1::SaveBtnClick);
    // The action group ticks the chosen style before this runs, and keeps a ticked one ticked.
    Wire(DKMstyle, &QAction::triggered, &TForm1::DKMstyleClick);
    Wire(Brimvalestyle, &QAction::triggered, &TForm1::DKMstyleClick);
}

void TForm1::LoadComments()
{
    CommentList.clear();
    // The editor shows the comment of the file now read, of another style or folder, also when
    // that file cannot be read and the list stays empty.
    try {
        auto loaded = comments::LoadComments(AddonFolder, CommentStyle());
        CommentList = std::move(loaded.Entries);
    } catch (...) {
        FindablesChanged();
        ShowCurrentComment();
        throw;
    }
    FindablesChanged();
    ShowCurrentComment();
}

void TForm1::ListView1SelectItem(const AddonListView& sender, int item, bool selected)
{
    if (!selected)
        return;
    CurrentAddon = platform::ChangeFileExtension(sender.Addons().NameAt(item), "");
    ShowCurrentComment();
}

void TForm1::ShowCurrentComment()
{
    // A comment is never saved without a name, so none is shown for one either.
    const auto matcher = MatcherFor(CommentStyle(), CurrentAddon, Codec, ListView1->Addons(), ListView2->Addons());
    ShownComment = CurrentAddon.empty() ? std::nullopt : comments::FindComment(CommentList, matcher);
    const QString text = CommentToText(ShownComment.value_or(std::string()), Codec);
    // Setting the text the editor already holds would count as an edit.
    if (text != EditorText(*Memo2))
        Memo2->setPlainText(text);
    SaveBtn->setEnabled(false);
}

void TForm1::Memo2Change()
{
    SaveBtn->setEnabled(true);
}

void TForm1::SaveBtnClick()
{
    // Without an addon there is no name to keep the comment under, and an entry without one
    // would be taken for other addons' comments.
    if (CurrentAddon.empty())
        return;
    const auto comment = CommentToSave();
    if (!comment)
        return;
    const auto matcher = MatcherFor(CommentStyle(), CurrentAddon, Codec, ListView1->Addons(), ListView2->Addons());
    if (const auto owner = comments::OwnerMistakenFor(matcher, *comment)) {
        if (!Prompt.AskYesNo(FromDisplay(
                tr("This comment would be read as the comment of %1. Save it anyway?").arg(ToDisplay(*owner)))))
            return;
    }
    // The file is read anew under the save's lock, so the list takes what other programs saved too.
    std::optional<std::string> overwritten = ShownComment;
    auto saved = comments::SaveCommentIfUnchanged(AddonFolder, CommentStyle(), matcher, *comment, overwritten, Journal);
    while (!saved.Saved) {
        CommentList = std::move(saved.Entries);
        if (!Prompt.AskYesNo(FromDisplay(tr("Another program changed the comment of %1 after it was shown here. "
                                            "Overwrite it with this one?")
                                             .arg(ToDisplay(CurrentAddon)))))
            return;
        // Asked again if it changes once more before the save.
        overwritten = std::move(saved.CommentInFile);
        saved = comments::SaveCommentIfUnchanged(AddonFolder, CommentStyle(), matcher, *comment, overwritten, Journal);
    }
    CommentList = std::move(saved.Entries);
    FindablesChanged();
    // What was replaced to fit the file shows at once.
    ShowCurrentComment();
    if (!saved.KeptDamagedAs.empty())
        Prompt.ShowMessage(FromDisplay(
            tr("The comment file could not be read to its end, so its old content is kept in %1.")
                .arg(ToDisplayPath(saved.KeptDamagedAs))));
}

std::optional<std::string> TForm1::CommentToSave()
{
    const QByteArray typed = EditorText(*Memo2).toUtf8();
    const std::string_view text(typed.constData(), static_cast<std::size_t>(typed.size()));
    auto storable = comments::ToStorableComment(text, CommentStyle(), Codec);
    if (storable.ReplacedUnstorable
        && !Prompt.AskYesNo(FromDisplay(
            tr("The comment holds characters that code page %1 cannot store. Save it with them replaced by \"?\"?")
                .arg(Codec.CodePage()))))
        return std::nullopt;
    if (storable.ReplacedEntryMarks
        && !Prompt.AskYesNo(FromDisplay(tr("The DKM-Mod comment file cannot hold // inside a comment; it would be "
                                           "split there. Save it with \"/ /\" instead?"))))
        return std::nullopt;
    return std::move(storable.Bytes);
}

void TForm1::DKMstyleClick()
{
    WatchAddonFolder();
    LoadComments();
}

} // namespace ui
