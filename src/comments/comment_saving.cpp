#include "comments/comment_saving.h"

#include "journal/step_runner.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/reason_error.h"
#include "platform/file_system.h"

#include <algorithm>
#include <stdexcept>

namespace comments {

namespace {

// Each "/" that another follows, or that ends the comment, gets a space after it, so that no
// "//" can form however many slashes stand together.
std::string SeparatedSlashes(std::string_view comment)
{
    std::string separated;
    separated.reserve(comment.size() * 2);
    for (std::size_t i = 0; i < comment.size(); ++i) {
        separated += comment[i];
        if (comment[i] == '/' && (i + 1 == comment.size() || comment[i + 1] == '/'))
            separated += ' ';
    }
    return separated;
}

// A save holds the lock only to read, check and replace the file, never while asking anything,
// so a holder this slow has stopped.
constexpr auto LockPatience = std::chrono::seconds(10);

// A DKM-Mod file gives its last entry a line end when read, so one comment reads back with or
// without it, by where its entry stands.
bool SameComment(CommentStyle style, const std::optional<std::string>& one, const std::optional<std::string>& other)
{
    if (!one || !other || style == CommentStyle::Brimvale)
        return one == other;
    auto unended = [](std::string_view text) {
        return text.ends_with("\r\n") ? text.substr(0, text.size() - 2) : text;
    };
    return unended(*one) == unended(*other);
}

// The journal's batch for the save, begun once the old content is kept.
journal::Batch BeginSave(const journal::Journal& journal, const std::string& folder, CommentStyle style,
                         const EntryMatcher& matcher)
{
    const std::string path = CommentFilePath(folder, style);
    auto kept = journal.KeepCopy(path);
    if (!kept)
        throw platform::ReasonError(kept.error());
    journal::BatchHeader header;
    header.What = "comment of " + matcher.Addon();
    header.Action = {journal::ActionKind::Comment, 0, 0, 0, matcher.Addon()};
    header.Doing = "saving the comment of " + matcher.Addon() + " in";
    header.Folder = folder;
    auto batch = journal.Begin(std::move(header), {{journal::StepKind::Replace, path, {}, {}}});
    if (!batch) {
        if (!kept->empty())
            (void)platform::RemoveFile(*kept);
        throw platform::ReasonError(batch.error());
    }
    batch->Intend(*kept, {});
    return std::move(*batch);
}

SavedComment Save(const std::string& folder, CommentStyle style, const EntryMatcher& matcher,
                  std::string_view comment, const std::optional<std::string>* shown, const journal::Journal& journal)
{
    const std::string lockPath = CommentLockPath(folder, style);
    platform::FileLock lock;
    if (const auto locked = lock.Acquire(lockPath, LockPatience); !locked)
        throw platform::FileError(platform::ReasonKind::FileNotLocked, lockPath, locked.error());
    auto loaded = LoadExistingComments(folder, style);
    SavedComment saved;
    saved.Entries = std::move(loaded.Entries);
    if (shown != nullptr) {
        auto inFile = FindComment(saved.Entries, matcher);
        if (!SameComment(style, inFile, *shown)) {
            saved.Saved = false;
            saved.CommentInFile = std::move(inFile);
            return saved;
        }
    }
    CommentWriter writer(folder, style);
    writer.Create();
    if (!loaded.ReadToEnd)
        saved.KeptDamagedAs = KeepDamagedCopy(folder, style);
    ReplaceComment(saved.Entries, matcher, comment);
    auto batch = BeginSave(journal, folder, style, matcher);
    try {
        writer.Write(saved.Entries);
    } catch (const std::runtime_error&) {
        // The writer keeps the old file whole when it fails, so there is nothing to undo.
        batch.Abandon();
        throw;
    }
    if (batch.IsRecorded())
        batch.DoneLeaving(journal::HashOfFile(CommentFilePath(folder, style)));
    (void)batch.Finish();
    return saved;
}

} // namespace

StorableComment ToStorableComment(std::string_view typed, CommentStyle style, const platform::CodePageCodec& codec)
{
    StorableComment storable;
    std::string text = WithCrLfLineEnds(typed);
    if (std::ranges::find(text, '\0') != text.end()) {
        std::ranges::replace(text, '\0', '?');
        storable.ReplacedUnstorable = true;
    }
    if (auto bytes = codec.FromUtf8(text)) {
        storable.Bytes = std::move(*bytes);
    } else {
        storable.Bytes = codec.FromUtf8Replacing(text);
        storable.ReplacedUnstorable = true;
    }
    if (style == CommentStyle::DkmMod) {
        std::string separated = SeparatedSlashes(storable.Bytes);
        storable.ReplacedEntryMarks = separated != storable.Bytes;
        storable.Bytes = std::move(separated);
    }
    return storable;
}

std::optional<std::string> OwnerMistakenFor(const EntryMatcher& matcher, std::string_view comment)
{
    return matcher.LongerOwnerOf(matcher.MakeEntry(comment));
}

SavedComment SaveComment(const std::string& folder, CommentStyle style, const EntryMatcher& matcher,
                         std::string_view comment, const journal::Journal& journal)
{
    return Save(folder, style, matcher, comment, nullptr, journal);
}

SavedComment SaveCommentIfUnchanged(const std::string& folder, CommentStyle style, const EntryMatcher& matcher,
                                    std::string_view comment, const std::optional<std::string>& shown,
                                    const journal::Journal& journal)
{
    return Save(folder, style, matcher, comment, &shown, journal);
}

std::string CommentLockPath(const std::string& folder, CommentStyle style)
{
    // Neither an addon nor a comment file by its ending, so no listing takes it for one.
    return CommentFilePath(folder, style) + ".lock";
}

} // namespace comments
