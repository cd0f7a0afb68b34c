#include "journal/journal_format.h"

#include <charconv>
#include <fstream>

namespace journal {

namespace {

constexpr std::string_view Magic = "BVJ1\n";
// Longer than any file the journal keeps, and short enough that no length overflows.
constexpr std::size_t MaxLengthDigits = 10;

bool IsAbsolute(std::string_view path)
{
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == ':')
        return true;
    if (path.starts_with('\\'))
        return true;
#endif
    return path.starts_with('/');
}

void AddField(std::string& out, std::string_view field)
{
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

// A path inside the folder loses the folder, which a batch of 10,000 steps would repeat as often.
void AddPath(std::string& out, std::string_view path, std::string_view folder)
{
    if (!folder.empty() && path.starts_with(folder) && path.size() > folder.size())
        path.remove_prefix(folder.size());
    AddField(out, path);
}

class Reader final {
public:
    explicit Reader(std::string_view bytes) : Bytes(bytes) {}

    bool AtEnd() const { return At >= Bytes.size(); }
    std::size_t Offset() const { return At; }
    char Next() { return Bytes[At++]; }
    char Peek() const { return Bytes[At]; }
    bool Take(char c)
    {
        if (AtEnd() || Bytes[At] != c)
            return false;
        ++At;
        return true;
    }

    bool Field(std::string& into) { return ReadField(into) == Read::Whole; }

    // A field cut short by the end of the input, as a program stopped half-way through a write
    // leaves it, is told from a damaged one.
    enum class Read { Whole, Cut, Damaged };
    Read ReadField(std::string& into)
    {
        std::size_t length = 0;
        std::size_t digits = 0;
        while (!AtEnd() && Bytes[At] >= '0' && Bytes[At] <= '9' && digits < MaxLengthDigits) {
            length = length * 10 + static_cast<std::size_t>(Bytes[At] - '0');
            ++At;
            ++digits;
        }
        if (AtEnd())
            return Read::Cut;
        if (digits == 0 || !Take(':'))
            return Read::Damaged;
        if (length > Bytes.size() - At)
            return Read::Cut;
        into.assign(Bytes.substr(At, length));
        At += length;
        return Read::Whole;
    }

    std::string_view Before(std::size_t end) const { return Bytes.substr(0, end); }
    std::string_view TakeBytes(std::size_t count)
    {
        if (count > Bytes.size() - At)
            return {};
        const auto taken = Bytes.substr(At, count);
        At += count;
        return taken;
    }

private:
    std::string_view Bytes;
    std::size_t At = 0;
};

std::string FullPath(std::string path, const std::string& folder)
{
    if (path.empty() || IsAbsolute(path))
        return path;
    return folder + path;
}

bool KnownStep(char kind)
{
    return std::string_view("RTOCDMNFX").find(kind) != std::string_view::npos;
}

bool KnownBatch(char kind)
{
    return std::string_view("CUR").find(kind) != std::string_view::npos;
}

bool KnownAction(char kind)
{
    return std::string_view("?HUNAKDCMI").find(kind) != std::string_view::npos;
}

// The action that a header may end with; a header without one, as batches written before actions
// were kept have it, is Unknown.
bool ReadAction(Reader& reader, BatchAction& action)
{
    if (!reader.Take('A'))
        return true;
    if (reader.AtEnd() || !KnownAction(reader.Peek()))
        return false;
    action.Kind = static_cast<ActionKind>(reader.Next());
    for (std::size_t* count : {&action.Count, &action.ModFolders, &action.Missions}) {
        std::string digits;
        if (!reader.Field(digits) || digits.empty())
            return false;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), *count);
        if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
            return false;
    }
    return reader.Field(action.Subject);
}

JournalDamage Damaged(JournalDamageKind kind, std::size_t at)
{
    const auto what = [kind] {
        switch (kind) {
        case JournalDamageKind::NotAJournal: break;
        case JournalDamageKind::DamagedHeader: return "a damaged header";
        case JournalDamageKind::DamagedTime: return "a damaged time";
        case JournalDamageKind::UnknownStep: return "an unknown step";
        case JournalDamageKind::DamagedStep: return "a damaged step";
        case JournalDamageKind::PlanCutShort: return "a plan cut short";
        case JournalDamageKind::PlanChanged: return "a plan whose bytes changed";
        case JournalDamageKind::BytesAfterEnd: return "bytes after the end mark";
        case JournalDamageKind::UndoneStepPutBack: return "a step put back that was not done";
        case JournalDamageKind::MoreMarksThanSteps: return "more marks than steps";
        case JournalDamageKind::DamagedMark: return "a damaged mark";
        case JournalDamageKind::UnknownMark: return "an unknown mark";
        }
        return "not a journal file";
    };
    JournalDamage damage;
    damage.Text = kind == JournalDamageKind::NotAJournal ? std::string(what())
                                                         : std::string(what()) + " at byte " + std::to_string(at);
    damage.Damage = kind;
    damage.At = at;
    return damage;
}

platform::Result<void, JournalDamage> ReadMarks(Reader& reader, BatchRecord& record)
{
    std::size_t step = 0;
    std::size_t lastDone = 0; // one past the last step marked done, 0 for none
    while (!reader.AtEnd()) {
        const std::size_t at = reader.Offset();
        if (record.Ended)
            return Damaged(JournalDamageKind::BytesAfterEnd, at);
        const char mark = reader.Next();
        if (mark == 'E') {
            record.Ended = true;
            continue;
        }
        if (mark == '~') {
            if (lastDone == 0 || record.States[lastDone - 1].Result != Outcome::Done)
                return Damaged(JournalDamageKind::UndoneStepPutBack, at);
            record.States[lastDone - 1].Result = Outcome::Reverted;
            continue;
        }
        if (step >= record.Steps.size())
            return Damaged(JournalDamageKind::MoreMarksThanSteps, at);
        StepState& state = record.States[step];
        switch (mark) {
        case '>': {
            if (state.Intended)
                return Damaged(JournalDamageKind::DamagedMark, at);
            std::string place;
            std::string note;
            auto read = reader.ReadField(place);
            if (read == Reader::Read::Whole)
                read = reader.ReadField(note);
            if (read == Reader::Read::Cut)
                return {};
            if (read == Reader::Read::Damaged)
                return Damaged(JournalDamageKind::DamagedMark, at);
            state.Place = std::move(place);
            state.Note = std::move(note);
            state.Intended = true;
            break;
        }
        case '=': {
            std::string left;
            const auto read = reader.ReadField(left);
            if (read == Reader::Read::Cut)
                return {};
            if (read == Reader::Read::Damaged)
                return Damaged(JournalDamageKind::DamagedMark, at);
            state.Note = std::move(left);
            state.Result = Outcome::Done;
            lastDone = ++step;
            break;
        }
        case '+':
            state.Result = Outcome::Done;
            lastDone = ++step;
            break;
        case '-':
            state.Result = Outcome::Failed;
            ++step;
            break;
        default:
            return Damaged(JournalDamageKind::UnknownMark, at);
        }
    }
    return {};
}

} // namespace

std::string EncodePlan(const BatchHeader& header, const std::vector<Step>& steps)
{
    std::string out(Magic);
    out += 'H';
    out += static_cast<char>(header.Kind);
    for (const std::string_view field : {std::string_view(header.Id), std::string_view(header.What),
                                         std::string_view(header.Doing), std::string_view(header.Folder),
                                         std::string_view(header.Reverses)})
        AddField(out, field);
    AddField(out, std::to_string(header.Time));
    out += 'A';
    out += static_cast<char>(header.Action.Kind);
    for (const std::size_t count : {header.Action.Count, header.Action.ModFolders, header.Action.Missions})
        AddField(out, std::to_string(count));
    AddField(out, header.Action.Subject);
    out += '\n';
    for (const auto& step : steps) {
        out += 'S';
        out += static_cast<char>(step.Kind);
        AddPath(out, step.Path, header.Folder);
        AddPath(out, step.Other, header.Folder);
        AddField(out, step.Extra);
        out += '\n';
    }
    const std::string sum = ContentHash(out);
    out += 'P';
    out += sum;
    out += '\n';
    return out;
}

std::string DoneMark() { return "+"; }
std::string FailedMark() { return "-"; }
std::string RevertedMark() { return "~"; }
std::string EndMark() { return "E"; }

bool BatchFileHasEnded(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0)
        return false;
    file.seekg(-1, std::ios::end);
    char last = 0;
    return static_cast<bool>(file.get(last)) && last == EndMark().front();
}

std::string IntentMark(std::string_view place, std::string_view note)
{
    std::string out(">");
    AddField(out, place);
    AddField(out, note);
    return out;
}

std::string LeftMark(std::string_view left)
{
    std::string out("=");
    AddField(out, left);
    return out;
}

platform::Result<BatchRecord, JournalDamage> DecodeBatch(std::string_view bytes)
{
    if (!bytes.starts_with(Magic))
        return Damaged(JournalDamageKind::NotAJournal, 0);
    Reader reader(bytes);
    (void)reader.TakeBytes(Magic.size());
    BatchRecord record;
    std::string time;
    auto& header = record.Header;
    if (!reader.Take('H') || reader.AtEnd() || !KnownBatch(bytes[reader.Offset()]))
        return Damaged(JournalDamageKind::DamagedHeader, reader.Offset());
    header.Kind = static_cast<BatchKind>(reader.Next());
    if (!reader.Field(header.Id) || !reader.Field(header.What) || !reader.Field(header.Doing)
        || !reader.Field(header.Folder) || !reader.Field(header.Reverses) || !reader.Field(time)
        || !ReadAction(reader, header.Action) || !reader.Take('\n'))
        return Damaged(JournalDamageKind::DamagedHeader, reader.Offset());
    const auto parsed = std::from_chars(time.data(), time.data() + time.size(), header.Time);
    if (parsed.ec != std::errc() || parsed.ptr != time.data() + time.size())
        return Damaged(JournalDamageKind::DamagedTime, reader.Offset());
    while (reader.Take('S')) {
        if (reader.AtEnd() || !KnownStep(bytes[reader.Offset()]))
            return Damaged(JournalDamageKind::UnknownStep, reader.Offset());
        Step step;
        step.Kind = static_cast<StepKind>(reader.Next());
        if (!reader.Field(step.Path) || !reader.Field(step.Other) || !reader.Field(step.Extra) || !reader.Take('\n'))
            return Damaged(JournalDamageKind::DamagedStep, reader.Offset());
        step.Path = FullPath(std::move(step.Path), header.Folder);
        step.Other = FullPath(std::move(step.Other), header.Folder);
        record.Steps.push_back(std::move(step));
    }
    const std::size_t planEnd = reader.Offset();
    if (!reader.Take('P'))
        return Damaged(JournalDamageKind::PlanCutShort, planEnd);
    const auto sum = reader.TakeBytes(16);
    if (sum.size() != 16 || !reader.Take('\n'))
        return Damaged(JournalDamageKind::PlanCutShort, planEnd);
    if (sum != ContentHash(reader.Before(planEnd)))
        return Damaged(JournalDamageKind::PlanChanged, planEnd);
    record.States.resize(record.Steps.size());
    if (auto marks = ReadMarks(reader, record); !marks)
        return std::move(marks).error();
    return record;
}

void ContentHasher::Add(std::string_view bytes)
{
    for (const unsigned char c : bytes) {
        Hash ^= c;
        Hash *= 1099511628211ull;
    }
}

std::string ContentHasher::Text() const
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(16, '0');
    std::uint64_t hash = Hash;
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = Hex[hash & 15];
    return text;
}

std::string ContentHash(std::string_view bytes)
{
    ContentHasher hasher;
    hasher.Add(bytes);
    return hasher.Text();
}

} // namespace journal
