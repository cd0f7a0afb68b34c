#pragma once

// How everything that can fail answers. A reader or an operation returns Result<T>: the value, or
// the Reason it has none, never both; one that gives no value returns Status. Both are
// [[nodiscard]], so no failure is dropped unseen. A result that is still of use in part (a
// listing cut short, a config read up to a fault) is a value that holds std::optional<Reason>
// for what went wrong. An empty string never means success, and no function answers with a bool
// and an out-parameter. Exceptions are left to what the window's general guard is meant to show.
//
// The interface is std::expected's (a value asked of a failure throws, for the general guard), but clang 14, which builds the fuzz targets, cannot compile
// libstdc++'s <expected>; hence this small template of our own.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The index cache keeps a kind by its number: a new kind goes last, and the cache's last known
// kind moves with it.
enum class ReasonKind {
    Failed,         // the system or the data refused; the text says why
    NotFound,       // what was asked for does not exist
    Cancelled,      // stopped at the user's request, leaving nothing half-made
    TooLarge,       // over a size cap, so not read at all rather than unreadable
    // Refusals of our own, which the window words in the user's language; the text is the
    // English of the command line.
    NameTaken,      // a rename or a move would replace a file of the target's name
    SameFile,       // a copy onto its own source, which would empty it
    NoTarget,       // no target path was given
    Gone,           // the file to change is no longer there
    DeletedForGood, // the file cannot come back: its volume had no trash
    // A file or a lock that another program holds, and a setting that cannot be kept.
    HeldByAnother,     // another program holds the lock
    WrittenByAnother,  // another program is writing the file
    SettingUnwritable, // Names: the setting's value
    ValueOfWrongType,  // Names: a value of the registry that is not of the type read
    // The journal's own, which refuse a batch that could not be recorded. Names and Grounds say
    // what each names and rests on.
    JournalUnwritable,     // Names: the journal's folder; Grounds
    JournalFileUnwritable, // Names: the batch file; Grounds
    CopyNotKept,           // Names: the file, the journal's folder; Grounds
    JournalUnlocked,       // Names: the journal's folder; Grounds
    // A step of the journal's left undone, as the files no longer stand as it expects.
    NotInTrash,            // the file is no longer in the trash
    ChangedSince,          // the file was changed since
    ContentNotKept,        // the new content was not kept
    NewContentGone,        // the new content made for the file is no longer there
    SourceGone,            // Names: the source of a copy, no longer there
    KeptContentUnreadable, // Grounds: why the kept content cannot be read
    // A file the user owns that an operation could not handle. Names: the file; Grounds: the
    // system's reason, when it gave one.
    FileNotCreated,     // "Cannot create file %s"
    FileNotWritten,     // "Cannot write file %s"
    FileNotOpened,      // "Cannot open file %s"
    FileNotLocked,      // "Cannot lock file %s"
    DamagedCopyNotKept, // "Cannot keep a copy of the damaged file %s"
};

// Why something could not be done: its kind, for the code to tell cases apart, and its text for
// the user, in English and naming the file where there is one.
struct Reason {
    ReasonKind Kind = ReasonKind::Failed;
    std::string Text;
    // What a refusal of our own names, so that the window still words it whole however far it was
    // handed on as a plain Reason: the files or folders (bytes), the one it is about first, and
    // the system's reason that it rests on (one at most), in the system's own words.
    std::vector<std::string> Names = {};
    std::vector<Reason> Grounds = {};

    bool operator==(const Reason&) const = default;
};

inline Reason Failure(std::string text) { return {ReasonKind::Failed, std::move(text)}; }
inline Reason NotFound(std::string text) { return {ReasonKind::NotFound, std::move(text)}; }
inline Reason Cancellation() { return {ReasonKind::Cancelled, "cancelled"}; }

// A subsystem whose refusals the window words itself gives a reason of its own kind, derived
// from Reason (its kind of refusal and what it names beside the English text): Result<T, E>.
// Handed on as a plain Result<T>, it keeps its English.
template <class T, class E = Reason>
class [[nodiscard]] Result final {
    static_assert(std::is_base_of_v<Reason, E>, "a reason derives from Reason");
    static_assert(!std::is_base_of_v<Reason, std::remove_cvref_t<T>>, "a Reason is never a value");

public:
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && (!std::is_base_of_v<Reason, std::remove_cvref_t<U>>) &&
                 (!std::is_same_v<std::remove_cvref_t<U>, Result>)
    Result(U&& value) : State(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(E reason) : State(std::in_place_index<1>, std::move(reason)) {}
    template <class Own>
        requires std::is_base_of_v<E, Own> && (!std::is_same_v<E, Own>)
    Result(Result<T, Own> other)
        : State(other ? decltype(State)(std::in_place_index<0>, std::move(other).value())
                      : decltype(State)(std::in_place_index<1>, std::move(other).error()))
    {
    }

    bool has_value() const { return State.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return std::get<0>(State); }
    const T& value() const& { return std::get<0>(State); }
    T&& value() && { return std::get<0>(std::move(State)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? std::get<0>(State) : static_cast<T>(std::forward<U>(fallback));
    }

    const E& error() const& { return std::get<1>(State); }
    E&& error() && { return std::get<1>(std::move(State)); }

private:
    std::variant<T, E> State;
};

template <class E>
class [[nodiscard]] Result<void, E> final {
    static_assert(std::is_base_of_v<Reason, E>, "a reason derives from Reason");

public:
    Result() = default;
    Result(E reason) : Why(std::move(reason)), Failed(true) {}
    template <class Own>
        requires std::is_base_of_v<E, Own> && (!std::is_same_v<E, Own>)
    Result(Result<void, Own> other) : Result(other ? Result() : Result(std::move(other).error()))
    {
    }

    bool has_value() const { return !Failed; }
    explicit operator bool() const { return has_value(); }

    const E& error() const& { return Why; }
    E&& error() && { return std::move(Why); }

private:
    E Why = {};
    bool Failed = false;
};

using Status = Result<void>;

inline Status Success() { return {}; }

} // namespace platform
