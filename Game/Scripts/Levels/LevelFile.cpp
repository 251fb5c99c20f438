/*
 * Turns the JSON text of a level into a LevelFile, or throws a ContentError at the first thing
 * that does not fit. Load reads the file and hands its text to Parse, which checks the top-level
 * fields and then runs the sections of LevelSections one after another on the same level. Reader
 * does the typed, checked access to single values, while LevelSections checks how values relate,
 * using maps from a coordinate to the cell or vehicle there. Later sections look things up in what
 * earlier ones stored, so the calls in Parse must keep their order.
 */
#include "Game/Scripts/Levels/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"

using json = nlohmann::json;
using At = LevelFile::At;

namespace {

// Shows an offending value as JSON, cut to 40 characters with the dots included, so that a wrongly
// placed list or object does not flood the message.
std::string Quote(const json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Whether a whole number of the document lies in [min, max], read without
// narrowing first: 4294967296 must not pass as 0.
bool Within(const json& v, int64_t min, int64_t max) {
    if (v.is_number_unsigned()) return max >= 0 && v.get<uint64_t>() <= static_cast<uint64_t>(max);
    const int64_t n = v.get<int64_t>();
    return n >= min && n <= max;
}

// Prints a limit without the padding of std::to_string: "0.500000" becomes "0.5", and
// "1000.000000" becomes "1000".
std::string Short(float v) {
    std::string s = std::to_string(v);
    // The decimal point stops this trim, so zeros of the whole part stay; the point itself is
    // dropped next when nothing follows it.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// A board character as a designer can find it: printable ones as they are,
// others by their Unicode code point (decoded from UTF-8 when they are one).
std::string CharacterAt(const std::string& line, size_t col) {
    const unsigned char c = static_cast<unsigned char>(line[col]);
    if (c >= 0x20 && c < 0x7f) return "'" + std::string(1, static_cast<char>(c)) + "'";
    uint32_t code = c;
    // The lead byte tells how many continuation bytes follow, and the masks on the next line keep
    // only its payload bits. For C3 A9, extra is 1 and code starts at 3; the loop then makes (3 <<
    // 6) | 0x29 = 0xE9, printed as U+00E9.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    if (c >= 0x80) code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0f : c & 0x1f;
    for (int i = 1; i <= extra; ++i) {
        // A sequence cut off by the end of the line, or broken by a byte that is no continuation,
        // is marked with -1 rather than decoded halfway.
        if (col + i >= line.size() || (static_cast<unsigned char>(line[col + i]) & 0xc0) != 0x80) {
            extra = -1;
            break;
        }
        code = (code << 6) | (static_cast<unsigned char>(line[col + i]) & 0x3f);
    }
    char buf[16];
    // Here extra is 0 for a lone continuation byte and -1 for a broken sequence; both are shown as
    // the raw byte. Control characters lie below 0x80 and go on to the U+ form.
    if (c >= 0x80 && extra <= 0) {
        std::snprintf(buf, sizeof buf, "0x%02X", c);
        return "the byte " + std::string(buf) + ", which is not UTF-8";
    }
    std::snprintf(buf, sizeof buf, "U+%04X", code);
    return "the character " + std::string(buf);
}

std::string AtText(At a) { return "[" + std::to_string(a.x) + ", " + std::to_string(a.y) + "]"; }

// Builds the list from the enum itself, so a new colour shows up in the messages once the count
// and its name are in place. The cast needs the values to run from 0 without gaps.
std::string ColorList() {
    std::string s;
    for (int i = 0; i < kBlockColorCount; ++i)
        s += (i ? ", " : "") + std::string(BlockColorName(static_cast<BlockColor>(i)));
    return s;
}

std::string TypeList() {
    std::string s;
    for (int i = 0; i < kVehicleTypeCount; ++i)
        s += (i ? ", " : "") + std::string(VehicleTypeName(static_cast<VehicleType>(i)));
    return s;
}

// Reads one file; every failure names the JSON path and what belongs there.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Being noreturn, this lets the checks below read on after a failed test without an else: past
    // a Fail the tested pointer or optional is known to hold something.
    [[noreturn]] void Fail(const std::string& path, const std::string& expected) const {
        throw ContentError(file_, path, expected);
    }

    // Refusing unknown keys matters because most settings are optional: a misspelt "movesEnabeld"
    // would otherwise leave the default in force unnoticed. This also makes sure that j is an
    // object before its keys are read.
    void Fields(const json& j, const std::string& path, std::initializer_list<const char*> keys) const {
        if (!j.is_object()) Fail(path, "expected an object, got " + Quote(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
                std::string list;
                for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
                Fail(path + "." + it.key(), "expected one of the fields " + list);
            }
        }
    }

    // Only an absent key gives null. A key written with the JSON value null is present, so it
    // fails the type check of the caller instead of taking the fallback. The pointer leads into
    // the document and must not outlive it.
    const json* Optional(const json& j, const char* key) const { return j.contains(key) ? &j.at(key) : nullptr; }

    // The fallback is returned as it is, without a range check. A number written as 3.0 is a
    // floating-point value in the document and is refused here.
    int Int(const json& j, const std::string& path, const char* key, int fallback, int min, int max) const {
        const json* v = Optional(j, key);
        if (!v) return fallback;
        if (!v->is_number_integer()) Fail(path + "." + key, "expected a whole number, got " + Quote(*v));
        // The range is checked on the document's own 64-bit number, before get<int> below narrows
        // it.
        if (!Within(*v, min, max))
            Fail(path + "." + key, "expected a whole number from " + std::to_string(min) + " to " +
                                       std::to_string(max) + ", got " + Quote(*v));
        return v->get<int>();
    }
    float Number(const json& j, const std::string& path, const char* key, float fallback, float min,
                 float max) const {
        const json* v = Optional(j, key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(path + "." + key, "expected a number, got " + Quote(*v));
        const double d = v->get<double>();
        // Written as the negation of "in range", so that a NaN, for which both comparisons are
        // false, would be refused as well. The test is done in double, before the value is rounded
        // to float.
        if (!(d >= min && d <= max))
            Fail(path + "." + key, "expected a number from " + Short(min) + " to " + Short(max) + ", got " + Quote(*v));
        return static_cast<float>(d);
    }
    // A list of at most `max` entries.
    void AtMost(const json& list, const std::string& path, size_t max, const std::string& what) const {
        // Called before the entries of a list are read, so an oversized list is refused before
        // memory is spent on it.
        if (list.size() > max)
            Fail(path, "expected at most " + std::to_string(max) + " " + what + ", got " + std::to_string(list.size()));
    }
    bool Bool(const json& j, const std::string& path, const char* key, bool fallback) const {
        const json* v = Optional(j, key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(path + "." + key, "expected true or false, got " + Quote(*v));
        return v->get<bool>();
    }
    std::string String(const json& j, const std::string& path, const char* key, const std::string& fallback) const {
        const json* v = Optional(j, key);
        if (!v) return fallback;
        if (!v->is_string()) Fail(path + "." + key, "expected a text, got " + Quote(*v));
        return v->get<std::string>();
    }
    // The key is required here. Sections that may be left out test for their key first and return
    // early; the others, such as the rows, call this directly and so become mandatory.
    const json& List(const json& j, const std::string& path, const char* key, const std::string& what) const {
        const json* v = Optional(j, key);
        if (!v || !v->is_array()) Fail(path + "." + key, "expected " + what + (v ? ", got " + Quote(*v) : ""));
        return *v;
    }
    // Uses at(), which throws the JSON library's own exception for a missing key, so callers must
    // test with contains first to keep the failure a ContentError.
    Engine::Vector3 Vec3(const json& j, const std::string& path, const char* key) const {
        const json& v = j.at(key);
        auto fits = [](const json& n) {
            return n.is_number() && std::fabs(n.get<double>()) <= LevelFile::kMaxDistance;
        };
        if (!v.is_array() || v.size() != 3 || !fits(v[0]) || !fits(v[1]) || !fits(v[2]))
            Fail(path + "." + key, "expected three numbers [x, y, z], each from -" + Short(LevelFile::kMaxDistance) +
                                       " to " + Short(LevelFile::kMaxDistance) + ", got " + Quote(v));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    // Checks only the form of a coordinate, not that the board has such a cell. Callers look the
    // result up themselves, since a vehicle, a link and a tunnel each need a different answer.
    At Cell(const json& j, const std::string& path, const char* key) const {
        const json* v = Optional(j, key);
        if (!v) Fail(path + "." + key, "expected a cell [column, row]");
        // Coordinates beyond the largest board would name no cell anyway;
        // refusing them here keeps them from wrapping into one that exists.
        auto fits = [](const json& n) {
            return n.is_number_integer() && Within(n, -LevelFile::kMaxColumns, LevelFile::kMaxColumns);
        };
        if (!v->is_array() || v->size() != 2 || !fits((*v)[0]) || !fits((*v)[1]))
            Fail(path + "." + key, "expected a cell [column, row] of two whole numbers, got " + Quote(*v));
        // The column comes first: [2, 3] becomes x = 2, y = 3, the same order in which AtText
        // prints it.
        return {(*v)[0].get<int>(), (*v)[1].get<int>()};
    }
    // Takes the value itself rather than an object and a key, so it serves list entries as well as
    // fields. A value that is no string and a name that is unknown end in the same message.
    BlockColor Color(const json& v, const std::string& path) const {
        auto c = v.is_string() ? ParseBlockColor(v.get<std::string>()) : std::nullopt;
        if (!c) Fail(path, "expected a colour name (" + ColorList() + "), got " + Quote(v));
        return *c;
    }
    VehicleType Type(const json& v, const std::string& path) const {
        auto t = v.is_string() ? ParseVehicleType(v.get<std::string>()) : std::nullopt;
        if (!t) Fail(path, "expected a vehicle model (" + TypeList() + "), got " + Quote(v));
        return *t;
    }

private:
    std::string file_;
};

// Moves the document out on success; otherwise the parser's position and message are rethrown with
// the file name added.
json ParseJson(std::string_view text, const std::string& file) {
    Engine::JsonText::Failure failure;
    if (auto doc = Engine::JsonText::Parse(text, failure)) return std::move(*doc);
    throw ContentError(file, failure.path, failure.message);
}

// The part that vehicles on cells and vehicles waiting in tunnels have in common. The allowed keys
// are not checked here, because the two callers accept different sets: only a vehicle on a cell
// has "at" and "link". Type and colour are required, and without "second" that field stays as
// constructed.
LevelFile::VehicleLook ReadLook(const Reader& r, const json& j, const std::string& p) {
    LevelFile::VehicleLook v;
    if (!j.contains("type")) r.Fail(p + ".type", "expected a vehicle model (" + TypeList() + ")");
    v.type = r.Type(j.at("type"), p + ".type");
    if (!j.contains("color")) r.Fail(p + ".color", "expected a colour name (" + ColorList() + ")");
    v.color = r.Color(j.at("color"), p + ".color");
    if (j.contains("second")) v.second = r.Color(j.at("second"), p + ".second");
    v.hidden = r.Bool(j, p, "hidden", false);
    return v;
}

// The sections of one level file, read in the order the file's checks
// depend on: the board before what stands on it, the vehicles before their
// links and the tunnels that hold them.
class LevelSections {
public:
    // Keeps references only, so the reader, the document and the level must all outlive this
    // object; in Parse they are locals declared before it.
    LevelSections(const Reader& reader, const json& root, LevelFile& level)
        : reader_(reader), root_(root), level_(level) {}

    // The level's own settings: name, type, the moves budget, the tray, the goal totals.
    void ReadSettings();
    void ReadGoals();
    // The board drawn as rows of cell characters.
    void ReadRows();
    // Settings of single cells, over what the rows drew.
    void ReadCellSettings();
    void RequireExit();
    // The vehicles standing on cells.
    void ReadVehicles();
    // Links: one side is enough in the file; both sides know it afterwards.
    void LinkVehicles();
    void ReadTunnels();
    void ReadQueues();
    void ReadCamera();
    void ReadTutorial();

private:
    // Null means that the board has no cell there, which covers gaps in the rows as well as
    // coordinates off the board. The pointer stays good only while level_.cells does not grow, and
    // after ReadRows nothing here adds cells.
    LevelFile::Cell* FindCell(At at) {
        auto it = cellIndex_.find({at.x, at.y});
        return it == cellIndex_.end() ? nullptr : &level_.cells[it->second];
    }

    const Reader& reader_;
    const json& root_;
    LevelFile& level_;
    // From {column, row} to the position in level_.cells. Positions are stored rather than
    // pointers, because the vector may move its elements while the rows are being read.
    std::map<std::pair<int, int>, size_t> cellIndex_;
    // Where each vehicle stands, and its JSON path for messages.
    std::map<std::pair<int, int>, size_t> vehicleIndex_;
    // Runs parallel to level_.vehicles: entry i is the path of vehicle i, so both must be appended
    // to together.
    std::vector<std::string> vehiclePaths_;
};

void LevelSections::ReadSettings() {
    // Without a name the level is called after its file, "Level_001.json" giving "Level_001". This
    // needs level_.file to be set before the call.
    level_.name = reader_.String(root_, "$", "name", std::filesystem::path(level_.file).stem().string());
    if (root_.contains("type")) {
        const json& t = root_.at("type");
        auto type = t.is_string() ? ParseLevelType(t.get<std::string>()) : std::nullopt;
        if (!type)
            reader_.Fail("$.type", "expected a level type (None, Tutorial, Common, Bonus, Boss), got " + Quote(t));
        level_.type = *type;
    }
    // No budget unless the file asks for one.
    level_.moves = reader_.Int(root_, "$", "moves", -1, -1, LevelFile::kMaxCount);
    // The counter shows by default exactly when there is a budget to count.
    level_.movesEnabled = reader_.Bool(root_, "$", "movesEnabled", level_.moves >= 0);
    level_.movesUnlimited = reader_.Bool(root_, "$", "movesUnlimited", false);
    level_.unlockedBases = reader_.Int(root_, "$", "unlockedBases", 5, 0, LevelFile::kMaxTrayBases);
    level_.totalGoals = reader_.Int(root_, "$", "totalGoals", 0, 0, LevelFile::kMaxCount);
    level_.totalGoalScore = reader_.Int(root_, "$", "totalGoalScore", 0, 0, LevelFile::kMaxCount);
}

void LevelSections::ReadGoals() {
    if (!root_.contains("goals")) return;
    const json& goals = reader_.List(root_, "$", "goals", "a list of goals");
    reader_.AtMost(goals, "$.goals", 3, "goals, one of each type");
    for (size_t i = 0; i < goals.size(); ++i) {
        std::string p = "$.goals[" + std::to_string(i) + "]";
        reader_.Fields(goals[i], p, {"type", "amount"});
        // A missing type reads as an empty text, matches none of the names and ends in the failure
        // below, which then quotes null.
        std::string t = reader_.String(goals[i], p, "type", "");
        LevelFile::Goal g;
        if (t == "Type1")
            g.type = 0;
        else if (t == "Type2")
            g.type = 1;
        else if (t == "Type3")
            g.type = 2;
        else
            reader_.Fail(p + ".type",
                         "expected a goal type (Type1, Type2, Type3), got " + Quote(goals[i].value("type", json())));
        g.amount = reader_.Int(goals[i], p, "amount", 0, 0, LevelFile::kMaxCount);
        level_.goals.push_back(g);
    }
}

// Fills level_.cells row by row, left to right, and records each position in cellIndex_, on which
// every later lookup of a cell depends.
void LevelSections::ReadRows() {
    const json& rows = reader_.List(root_, "$", "rows", "the board as a list of texts, one a row");
    reader_.AtMost(rows, "$.rows", LevelFile::kMaxRows, "rows");
    for (size_t row = 0; row < rows.size(); ++row) {
        std::string p = "$.rows[" + std::to_string(row) + "]";
        if (!rows[row].is_string()) reader_.Fail(p, "expected a text of cell characters, got " + Quote(rows[row]));
        const std::string line = rows[row].get<std::string>();
        if (line.size() > static_cast<size_t>(LevelFile::kMaxColumns))
            reader_.Fail(p, "expected at most " + std::to_string(LevelFile::kMaxColumns) + " columns, got " +
                                std::to_string(line.size()));
        // Rows may differ in length; the board is as wide as the longest. The rows ".." and "E"
        // give 2 columns, 2 rows and 3 cells.
        level_.columns = std::max(level_.columns, static_cast<int>(line.size()));
        for (size_t col = 0; col < line.size(); ++col) {
            char ch = line[col];
            // A space is a gap: it takes up a column, but no cell is stored, so FindCell gives
            // null there.
            if (ch == ' ') continue;
            LevelFile::Cell c;
            c.at = {static_cast<int>(col), static_cast<int>(row)};
            switch (ch) {
                case '.': break;
                case 'E': c.exit = true; break;
                case '#': c.obstacle = true; break;
                case 'B': c.breaking = true; break;
                case 'T': c.tunnel = true; break;
                default:
                    reader_.Fail(p, "expected only the cell characters . E # B T and space, got " +
                                        CharacterAt(line, col) + " at column " + std::to_string(col));
            }
            // Taken before the push, when the size is exactly the position the new cell is about
            // to get.
            cellIndex_[{c.at.x, c.at.y}] = level_.cells.size();
            level_.cells.push_back(c);
        }
    }
    // Counts all rows, also blank ones that hold no cell.
    level_.rowCount = static_cast<int>(rows.size());
    if (level_.cells.empty()) reader_.Fail("$.rows", "expected a board with at least one cell");
}

// Must follow ReadRows, because it can only change cells that were drawn and cannot add new ones.
void LevelSections::ReadCellSettings() {
    if (!root_.contains("cells")) return;
    const json& overrides = reader_.List(root_, "$", "cells", "a list of cell settings");
    for (size_t i = 0; i < overrides.size(); ++i) {
        std::string p = "$.cells[" + std::to_string(i) + "]";
        reader_.Fields(overrides[i], p, {"at", "exit", "obstacle", "breaking", "tunnel"});
        At at = reader_.Cell(overrides[i], p, "at");
        LevelFile::Cell* c = FindCell(at);
        if (!c)
            reader_.Fail(p + ".at", "expected a cell of the board, got " + AtText(at) + ", where the board has none");
        // The cell's present value serves as the fallback, so an entry changes only the flags it
        // names. A cell drawn as T with "exit": true becomes both tunnel and exit, and a second
        // entry for the same cell builds on the first.
        c->exit = reader_.Bool(overrides[i], p, "exit", c->exit);
        c->obstacle = reader_.Bool(overrides[i], p, "obstacle", c->obstacle);
        c->breaking = reader_.Bool(overrides[i], p, "breaking", c->breaking);
        c->tunnel = reader_.Bool(overrides[i], p, "tunnel", c->tunnel);
    }
}

// Runs after the cell settings, since those can turn a plain cell into an exit or take the exit
// flag off a drawn E.
void LevelSections::RequireExit() {
    if (std::none_of(level_.cells.begin(), level_.cells.end(), [](const LevelFile::Cell& c) { return c.exit; }))
        reader_.Fail("$.rows", "expected at least one exit cell (E): without one no vehicle can ever leave");
}

void LevelSections::ReadVehicles() {
    if (!root_.contains("vehicles")) return;
    const json& vehicles = reader_.List(root_, "$", "vehicles", "a list of vehicles");
    for (size_t i = 0; i < vehicles.size(); ++i) {
        std::string p = "$.vehicles[" + std::to_string(i) + "]";
        reader_.Fields(vehicles[i], p, {"at", "type", "color", "second", "hidden", "link"});
        LevelFile::Vehicle v;
        v.at = reader_.Cell(vehicles[i], p, "at");
        // Assigns only the VehicleLook part of the vehicle; the cell read just above and the link
        // stay untouched.
        static_cast<LevelFile::VehicleLook&>(v) = ReadLook(reader_, vehicles[i], p);
        const LevelFile::Cell* c = FindCell(v.at);
        if (!c)
            reader_.Fail(p + ".at", "expected a cell of the board, got " + AtText(v.at) + ", where the board has none");
        if (c->obstacle)
            reader_.Fail(p + ".at", "expected a cell that is no obstacle, got the obstacle at " + AtText(v.at));
        // On a taken cell emplace changes nothing and returns the earlier entry, whose path then
        // goes into the message. Otherwise the stored size is the position this vehicle gets when
        // it is pushed below.
        auto [it, fresh] = vehicleIndex_.emplace(std::make_pair(v.at.x, v.at.y), level_.vehicles.size());
        if (!fresh)
            reader_.Fail(p + ".at", "expected a free cell, but " + vehiclePaths_[it->second] + " already stands at " +
                                        AtText(v.at));
        // Kept as written for now: the partner may stand further down the list, so the link can be
        // checked only once all vehicles are read.
        if (vehicles[i].contains("link")) v.link = reader_.Cell(vehicles[i], p, "link");
        level_.vehicles.push_back(v);
        vehiclePaths_.push_back(p);
    }
}

// Makes links mutual in two passes: the first pairs the vehicles up by position in the list and
// refuses conflicts, the second writes each partner's cell back into the vehicles.
void LevelSections::LinkVehicles() {
    std::vector<std::optional<size_t>> partner(level_.vehicles.size());
    for (size_t i = 0; i < level_.vehicles.size(); ++i) {
        if (!level_.vehicles[i].link) continue;
        std::string p = vehiclePaths_[i] + ".link";
        At to = *level_.vehicles[i].link;
        if (to == level_.vehicles[i].at)
            reader_.Fail(p, "expected the cell of another vehicle, got the vehicle's own cell " + AtText(to));
        auto it = vehicleIndex_.find({to.x, to.y});
        if (it == vehicleIndex_.end())
            reader_.Fail(p, "expected the cell of another vehicle, got " + AtText(to) + ", where none stands");
        size_t j = it->second;
        // Naming the same pair from both sides is fine; a third vehicle is not. If 0 links to 1,
        // partner[0] is 1 and partner[1] is 0. A link from 1 back to 0 agrees with that, while a
        // link from 2 to 1 fails because partner[1] is not 2.
        if ((partner[i] && *partner[i] != j) || (partner[j] && *partner[j] != i))
            reader_.Fail(p, "expected a vehicle not linked to another one, but the link to " + AtText(to) +
                                " conflicts with an earlier link");
        partner[i] = j;
        partner[j] = i;
    }
    // Done only after all links are checked. Writing inside the first loop could replace a link
    // not yet looked at: with 0 linked to 1 and 1 linked to 2, the second link would be lost and
    // its conflict never reported.
    for (size_t i = 0; i < level_.vehicles.size(); ++i)
        if (partner[i]) level_.vehicles[i].link = level_.vehicles[*partner[i]].at;
}

// Needs the final tunnel flags of the cells and the vehicles on the board, so it runs after both.
// A tunnel cell that has no entry here is accepted.
void LevelSections::ReadTunnels() {
    if (!root_.contains("tunnels")) return;
    const json& tunnels = reader_.List(root_, "$", "tunnels", "a list of tunnels");
    for (size_t i = 0; i < tunnels.size(); ++i) {
        std::string p = "$.tunnels[" + std::to_string(i) + "]";
        reader_.Fields(tunnels[i], p, {"at", "vehicles"});
        LevelFile::Tunnel t;
        t.at = reader_.Cell(tunnels[i], p, "at");
        const LevelFile::Cell* c = FindCell(t.at);
        if (!c || !c->tunnel)
            reader_.Fail(p + ".at", "expected a tunnel cell (T), got " + AtText(t.at) + ", which is " +
                                        (c ? "no tunnel" : "no cell of the board"));
        // The current tunnel joins level_.tunnels only at the end of the loop body, so this finds
        // earlier entries alone.
        if (level_.TunnelAt(t.at))
            reader_.Fail(p + ".at", "expected a tunnel not listed before, got " + AtText(t.at) + " again");
        // The list has to be there but may be empty, and then no vehicle is needed on the mouth.
        // Its order is kept.
        const json& list = reader_.List(tunnels[i], p, "vehicles", "a list of the vehicles waiting in the tunnel");
        reader_.AtMost(list, p + ".vehicles", LevelFile::kMaxTunnelVehicles, "vehicles in one tunnel");
        for (size_t k = 0; k < list.size(); ++k) {
            std::string vp = p + ".vehicles[" + std::to_string(k) + "]";
            reader_.Fields(list[k], vp, {"type", "color", "second", "hidden"});
            t.vehicles.push_back(ReadLook(reader_, list[k], vp));
        }
        // The queue only moves when the mouth's vehicle drives off.
        if (!t.vehicles.empty() && !level_.VehicleAt(t.at))
            reader_.Fail(p + ".at", "expected a vehicle standing on the tunnel mouth " + AtText(t.at) +
                                        ": the tunnel's vehicles come out only when it leaves");
        level_.tunnels.push_back(std::move(t));
    }
}

void LevelSections::ReadQueues() {
    if (!root_.contains("queues")) return;
    const json& queues = reader_.List(root_, "$", "queues", "a list of passenger queues");
    reader_.AtMost(queues, "$.queues", LevelFile::kMaxQueues, "queues");
    for (size_t i = 0; i < queues.size(); ++i) {
        std::string p = "$.queues[" + std::to_string(i) + "]";
        reader_.Fields(queues[i], p, {"passengers", "length", "spacing", "position"});
        LevelFile::Queue q;
        const json& list = reader_.List(queues[i], p, "passengers", "a list of colour names, front first");
        reader_.AtMost(list, p + ".passengers", LevelFile::kMaxPassengersPerQueue, "passengers in one queue");
        // Each passenger is checked under its own path, such as "$.queues[0].passengers[3]", so a
        // wrong colour in a long queue can be found.
        for (size_t k = 0; k < list.size(); ++k)
            q.passengers.push_back(reader_.Color(list[k], p + ".passengers[" + std::to_string(k) + "]"));
        q.length = reader_.Int(queues[i], p, "length", 4, 1, LevelFile::kMaxQueueLength);
        // Without the key, spacing keeps the value it was constructed with. A negative spacing is
        // allowed, within the distance limit.
        if (queues[i].contains("spacing"))
            q.spacing =
                reader_.Number(queues[i], p, "spacing", 1.0f, -LevelFile::kMaxDistance, LevelFile::kMaxDistance);
        if (queues[i].contains("position")) q.position = reader_.Vec3(queues[i], p, "position");
        level_.queues.push_back(std::move(q));
    }
}

void LevelSections::ReadCamera() {
    if (!root_.contains("camera")) return;
    const json& cam = root_.at("camera");
    reader_.Fields(cam, "$.camera", {"init", "play"});
    // Reads one of the two poses. They are independent, and a missing one stays empty; a pose that
    // is given must have a position, while its euler angles may be left out.
    auto pose = [&](const char* key) -> std::optional<LevelFile::CameraPose> {
        if (!cam.contains(key)) return std::nullopt;
        std::string p = std::string("$.camera.") + key;
        reader_.Fields(cam.at(key), p, {"position", "euler"});
        LevelFile::CameraPose pose;
        // Tested here because Vec3 expects the key to exist.
        if (!cam.at(key).contains("position")) reader_.Fail(p + ".position", "expected three numbers [x, y, z]");
        pose.position = reader_.Vec3(cam.at(key), p, "position");
        if (cam.at(key).contains("euler")) pose.euler = reader_.Vec3(cam.at(key), p, "euler");
        return pose;
    };
    level_.cameraInit = pose("init");
    level_.cameraPlay = pose("play");
}

// The section may be left out, but once it is there it must hold the list of stages, which keep
// the file's order.
void LevelSections::ReadTutorial() {
    if (!root_.contains("tutorial")) return;
    const json& tut = root_.at("tutorial");
    reader_.Fields(tut, "$.tutorial", {"stages"});
    const json& stages = reader_.List(tut, "$.tutorial", "stages", "a list of tutorial stages");
    reader_.AtMost(stages, "$.tutorial.stages", LevelFile::kMaxTutorialStages, "stages");
    for (size_t i = 0; i < stages.size(); ++i) {
        std::string p = "$.tutorial.stages[" + std::to_string(i) + "]";
        reader_.Fields(stages[i], p, {"text", "snapTo", "stageDelay", "enableControlsDelay"});
        LevelFile::TutorialStage s;
        s.text = reader_.String(stages[i], p, "text", "");
        s.stageDelay = reader_.Number(stages[i], p, "stageDelay", 0.0f, 0.0f, LevelFile::kMaxSeconds);
        s.enableControlsDelay = reader_.Number(stages[i], p, "enableControlsDelay", 0.0f, 0.0f, LevelFile::kMaxSeconds);
        // A stage without snapTo keeps the target it was constructed with.
        if (stages[i].contains("snapTo")) {
            const json& snap = stages[i].at("snapTo");
            std::string sp = p + ".snapTo";
            reader_.Fields(snap, sp, {"cell", "booster", "element"});
            // Fields has already limited the keys to these three, so a size of 1 means exactly one
            // of them, and the last branch below can only be the element.
            if (snap.size() != 1) reader_.Fail(sp, "expected exactly one of cell, booster, element");
            if (snap.contains("cell")) {
                s.target = LevelFile::TutorialStage::Target::Cell;
                s.cell = reader_.Cell(snap, sp, "cell");
                // The rows are read by now, so a stage pointing at a gap or off the board is
                // caught here rather than during play.
                if (!FindCell(s.cell))
                    reader_.Fail(sp + ".cell",
                                 "expected a cell of the board, got " + AtText(s.cell) + ", where the board has none");
            } else if (snap.contains("booster")) {
                s.target = LevelFile::TutorialStage::Target::Booster;
                s.booster = reader_.Int(snap, sp, "booster", 0, 1, 4);
            } else {
                s.target = LevelFile::TutorialStage::Target::Element;
                s.element = reader_.String(snap, sp, "element", "");
                if (s.element.empty()) reader_.Fail(sp + ".element", "expected the name of a screen element");
            }
        }
        level_.tutorial.push_back(std::move(s));
    }
}

}  // namespace

// A plain search that returns the first match. In a parsed level there is at most one, since
// ReadVehicles refuses a second vehicle on a cell. The pointer leads into the vehicles list and is
// lost when that list changes.
const LevelFile::Vehicle* LevelFile::VehicleAt(At at) const {
    for (const auto& v : vehicles)
        if (v.at == at) return &v;
    return nullptr;
}

const LevelFile::Tunnel* LevelFile::TunnelAt(At at) const {
    for (const auto& t : tunnels)
        if (t.at == at) return &t;
    return nullptr;
}

LevelFile LevelFile::Load(const std::filesystem::path& path) {
    // Opened as binary, so the parser gets the bytes as they are on disk, without any translation
    // of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "$", "expected a readable level file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

// Returns a level only when all sections have passed; any failure leaves by exception, so callers
// never see one that is half read. The file name serves for messages and for the default level
// name, and nothing is opened here.
LevelFile LevelFile::Parse(std::string_view text, const std::string& fileName) {
    const Reader r(fileName);
    const json root = ParseJson(text, fileName);
    r.Fields(root, "$",
             {"name", "type", "moves", "movesEnabled", "movesUnlimited", "unlockedBases", "goals", "totalGoals",
              "totalGoalScore", "rows", "cells", "vehicles", "tunnels", "queues", "camera", "tutorial"});

    LevelFile L;
    // Set before the sections run, because ReadSettings takes the default name from it.
    L.file = fileName;
    LevelSections sections(r, root, L);
    sections.ReadSettings();
    sections.ReadGoals();
    sections.ReadRows();
    sections.ReadCellSettings();
    sections.RequireExit();
    sections.ReadVehicles();
    sections.LinkVehicles();
    sections.ReadTunnels();
    sections.ReadQueues();
    sections.ReadCamera();
    sections.ReadTutorial();
    return L;
}
