/*
 * Holds the fixed data that says which calculator controls an article is counted from, and with
 * which reading, factor and order. The term lists come first; the rows in kRows then point at
 * them, and several rows share a list. Where a row has separate Fill and Rest lists, both name the
 * same controls and differ only in order or reading. The row engine walks the rows through
 * rowTable() and gets the list's own field names from fieldName(). Control names are plain text,
 * so a misspelt one still compiles and just reads as a control the window does not have.
 */
#include "difference/rowtable.h"

namespace diff {

namespace {

using R = Reading;

// A factor inside a term counts before the sum is cut to a whole number, the factor at the end of
// a row after it. A single count of 1.5 gives 3 with this one, but 1 and then 2 with the row's
// factor. The two are therefore not interchangeable.
constexpr double kTwo = 2;
// Names the last value of a term. Such a term is multiplied by the furniture count of the same
// window, so it belongs only on fields that hold the number for one cabinet.
constexpr bool kPerCabinet = true;

// ---- Terms ------------------------------------------------------------------
// Door count labels: flap doors (Klapptüren), pull-out doors (Ausziehtüren)
// and sliding doors (Einschubtüren) by front size; "...Schlossgriff" counts
// the doors with lock handle.

constexpr Term kTube750[] = {{"LabelAnzahl750er"}};
// A list with just a control name leaves reading, factor and cabinet flag at the defaults of Term.
// The rows of these one-term lists are of the form Copied, which passes the control's text on
// unchanged; the terms' reading and factor matter only for the balance.
constexpr Term kTube500[] = {{"LabelAnzahl500er"}};
constexpr Term kTube350[] = {{"LabelAnzahl350er"}};
constexpr Term kTube250[] = {{"LabelAnzahl250er"}};
constexpr Term kConnectors[] = {{"LabelAnzahlKonnektoren"}};
constexpr Term kBalls[] = {{"LabelAnzahlKugeln"}};
constexpr Term kFeet[] = {{"LabelAnzahlNivelierfüsse"}};
constexpr Term kPanel750_350[] = {{"LabelAnzahl750_350"}};
constexpr Term kPanel750_250[] = {{"LabelAnzahl750_250"}};
constexpr Term kPanel500_350[] = {{"LabelAnzahl500_350"}};
constexpr Term kPanel500_250[] = {{"LabelAnzahl500_250"}};
constexpr Term kPanel350_350A[] = {{"LabelAnzahl350_350A"}};
constexpr Term kPanel350_350I[] = {{"LabelAnzahl350_350I"}};
constexpr Term kPanel350_250A[] = {{"LabelAnzahl350_250A"}};
constexpr Term kPanel350_250I[] = {{"LabelAnzahl350_250I"}};
// The "ver" panels have a label of their own and a row of their own. They are not added to the
// plain 750x350 and 500x350 rows.
constexpr Term kPanel750_350ver[] = {{"LabelAnzahl750_350ver"}};
constexpr Term kPanel500_350ver[] = {{"LabelAnzahl500_350ver"}};
// The castors come from text fields, not labels, and carry no cabinet flag: the entered number is
// taken as it stands, not multiplied by the furniture count as for the slotted tubes below.
constexpr Term kCastorSoft[] = {{"TextFieldAnzahlLenkrolleWeich"}};
constexpr Term kCastorHard[] = {{"TextFieldAnzahlLenkrolleHart"}};
constexpr Term kCastorSoftLocked[] = {{"TextFieldAnzahlLenkrolleWeichArr"}};
constexpr Term kCastorHardLocked[] = {{"TextFieldAnzahlLenkrolleHartArr"}};

// Slotted tubes: the fields count one cabinet.
constexpr Term kSlotted750Fill[] = {{"TextFieldAnzahlSchlitzrohr750", R::CDbl, 1, kPerCabinet}};
// Same field and cabinet factor as the fill, but read with Val instead of CDbl. The two
// conversions are kept apart on purpose of the table, so a fill and its balance must not be merged
// into one list without checking text that the two read differently.
constexpr Term kSlotted750Rest[] = {{"TextFieldAnzahlSchlitzrohr750", R::Val, 1, kPerCabinet}};
constexpr Term kSlotted500Fill[] = {{"TextFieldAnzahlSchlitzrohr500", R::CDbl, 1, kPerCabinet}};
constexpr Term kSlotted500Rest[] = {{"TextFieldAnzahlSchlitzrohr500", R::Val, 1, kPerCabinet}};
constexpr Term kSlotted350Fill[] = {{"TextFieldAnzahlSchlitzrohr350", R::CDbl, 1, kPerCabinet}};
constexpr Term kSlotted350Rest[] = {{"TextFieldAnzahlSchlitzrohr350", R::Val, 1, kPerCabinet}};

// The four labels are separate counts that are added, so lockable doors are not contained in the
// plain ones. With 2 and 1 flap doors and 3 and 0 pull-out doors the row shows 6 fronts; the same
// doors give 5 to the handle row and 1 to the lock handle row.
constexpr Term kFronts750_350[] = {{"LabelAnzahlKlapptüren750_350"}, {"LabelAnzahlKlapptüren750_350Schlossgriff"},
                                   {"LabelAnzahlAusziehtüren750_350"}, {"LabelAnzahlAusziehtüren750_350Schlossgriff"}};
constexpr Term kFronts750_250[] = {{"LabelAnzahlKlapptüren750_250"}, {"LabelAnzahlKlapptüren750_250Schlossgriff"},
                                   {"LabelAnzahlAusziehtüren750_250"}, {"LabelAnzahlAusziehtüren750_250Schlossgriff"}};
constexpr Term kFronts500_350[] = {{"LabelAnzahlKlapptüren500_350"}, {"LabelAnzahlKlapptüren500_350Schlossgriff"},
                                   {"LabelAnzahlAusziehtüren500_350"}, {"LabelAnzahlAusziehtüren500_350Schlossgriff"}};
// Sliding doors are in none of the four front lists; they have rows of their own in the right
// block.
constexpr Term kFronts500_250[] = {{"LabelAnzahlKlapptüren500_250"}, {"LabelAnzahlKlapptüren500_250Schlossgriff"},
                                   {"LabelAnzahlAusziehtüren500_250"}, {"LabelAnzahlAusziehtüren500_250Schlossgriff"}};

// Flap and pull-out doors without lock handle: one handle set each.
constexpr Term kHandles[] = {{"LabelAnzahlKlapptüren750_350"},   {"LabelAnzahlKlapptüren750_250"},
                             {"LabelAnzahlKlapptüren500_350"},   {"LabelAnzahlKlapptüren500_250"},
                             {"LabelAnzahlAusziehtüren750_350"}, {"LabelAnzahlAusziehtüren750_250"},
                             {"LabelAnzahlAusziehtüren500_350"}, {"LabelAnzahlAusziehtüren500_250"}};

// Every door with lock handle, sliding doors included: one lock handle set each.
constexpr Term kLockHandles[] = {
    {"LabelAnzahlKlapptüren750_350Schlossgriff"},   {"LabelAnzahlKlapptüren750_250Schlossgriff"},
    {"LabelAnzahlKlapptüren500_350Schlossgriff"},   {"LabelAnzahlKlapptüren500_250Schlossgriff"},
    {"LabelAnzahlAusziehtüren750_350Schlossgriff"}, {"LabelAnzahlAusziehtüren750_250Schlossgriff"},
    {"LabelAnzahlAusziehtüren500_350Schlossgriff"}, {"LabelAnzahlAusziehtüren500_250Schlossgriff"},
    {"LabelAnzahlEinschubtüren750_350Schlossgriff"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff"}};
// The same without the sliding doors: one lock handle fixing set each.
constexpr std::span<const Term> kLockHandleFixings = std::span<const Term>(kLockHandles).first(8);

// Flap doors: two scissor stays each (doubled before the cut), one fixing set each.
constexpr Term kScissors[] = {{"LabelAnzahlKlapptüren750_350", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren750_350Schlossgriff", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren750_250", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren750_250Schlossgriff", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren500_350", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren500_350Schlossgriff", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren500_250", R::Val, kTwo},
                              {"LabelAnzahlKlapptüren500_250Schlossgriff", R::Val, kTwo}};
// The same eight labels as the scissor stays, without the doubling. Three flap doors in all thus
// give 6 scissor stays and 3 fixing sets.
constexpr Term kFlapDoors[] = {{"LabelAnzahlKlapptüren750_350"}, {"LabelAnzahlKlapptüren750_350Schlossgriff"},
                               {"LabelAnzahlKlapptüren750_250"}, {"LabelAnzahlKlapptüren750_250Schlossgriff"},
                               {"LabelAnzahlKlapptüren500_350"}, {"LabelAnzahlKlapptüren500_350Schlossgriff"},
                               {"LabelAnzahlKlapptüren500_250"}, {"LabelAnzahlKlapptüren500_250Schlossgriff"}};
// Flap doors for the dampers (two each, doubled after the cut).
constexpr Term kFlapDoorsBySize[] = {
    {"LabelAnzahlKlapptüren750_350"},             {"LabelAnzahlKlapptüren750_250"},
    {"LabelAnzahlKlapptüren500_350"},             {"LabelAnzahlKlapptüren500_250"},
    {"LabelAnzahlKlapptüren750_350Schlossgriff"}, {"LabelAnzahlKlapptüren750_250Schlossgriff"},
    {"LabelAnzahlKlapptüren500_350Schlossgriff"}, {"LabelAnzahlKlapptüren500_250Schlossgriff"}};

// Pull-out doors and pull-out shelves. The fills take the doors width by
// width, plain before lockable; the balances size by size.
constexpr Term kShelf750 = {"TextFieldAnzahlAusziehtablar750_350", R::Val, 1, kPerCabinet};
// The shelf terms count per cabinet while the door labels beside them are added as they are. Both
// shelf terms are shared by the lists below, so a change here reaches every row that counts
// pull-out shelves.
constexpr Term kShelf500 = {"TextFieldAnzahlAusziehtablar500_350", R::Val, 1, kPerCabinet};
// With 2 plain and 1 lockable door at 750x350, none at 750x250, and 3 shelves in each of 4
// cabinets, the sum is 2 + 1 + 12 = 15. Only the shelf part is multiplied.
constexpr Term kPullOutShelf750Fill[] = {{"LabelAnzahlAusziehtüren750_350"},
                                         {"LabelAnzahlAusziehtüren750_250"},
                                         {"LabelAnzahlAusziehtüren750_350Schlossgriff"},
                                         {"LabelAnzahlAusziehtüren750_250Schlossgriff"},
                                         kShelf750};
// The same five terms as the fill, with the second and third exchanged. Whole counts give the same
// sum in either order; fractions are added in floating point, where the order can change the last
// digits and so, at a whole number, the cut.
constexpr Term kPullOutShelf750Rest[] = {{"LabelAnzahlAusziehtüren750_350"},
                                         {"LabelAnzahlAusziehtüren750_350Schlossgriff"},
                                         {"LabelAnzahlAusziehtüren750_250"},
                                         {"LabelAnzahlAusziehtüren750_250Schlossgriff"},
                                         kShelf750};
// Both front heights count towards the one 500x350 shelf row, because the row counts a shelf for
// each pull-out door of that width.
constexpr Term kPullOutShelf500Fill[] = {{"LabelAnzahlAusziehtüren500_350"},
                                         {"LabelAnzahlAusziehtüren500_250"},
                                         {"LabelAnzahlAusziehtüren500_350Schlossgriff"},
                                         {"LabelAnzahlAusziehtüren500_250Schlossgriff"},
                                         kShelf500};
// A door size added to the fill has to be added here as well, or Rest and Fehlt would no longer
// agree with the counts shown beside them.
constexpr Term kPullOutShelf500Rest[] = {{"LabelAnzahlAusziehtüren500_350"},
                                         {"LabelAnzahlAusziehtüren500_350Schlossgriff"},
                                         {"LabelAnzahlAusziehtüren500_250"},
                                         {"LabelAnzahlAusziehtüren500_250Schlossgriff"},
                                         kShelf500};
// Both widths together, for the rows that need one piece per pull-out whatever its width:
// telescopic slides, shelf brackets and the shelf fixing sets. The eight door terms must stay in
// front and the two shelves last, since kPullOutDoorsFill takes the first eight.
constexpr Term kPullOutsFill[] = {{"LabelAnzahlAusziehtüren750_350"},
                                  {"LabelAnzahlAusziehtüren750_250"},
                                  {"LabelAnzahlAusziehtüren750_350Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren750_250Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren500_350"},
                                  {"LabelAnzahlAusziehtüren500_250"},
                                  {"LabelAnzahlAusziehtüren500_350Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren500_250Schlossgriff"},
                                  kShelf750,
                                  kShelf500};
// The same ten terms as the fill; besides the door order, the two shelves are exchanged at the
// end. Here too the doors must fill the first eight places.
constexpr Term kPullOutsRest[] = {{"LabelAnzahlAusziehtüren750_350"},
                                  {"LabelAnzahlAusziehtüren750_350Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren750_250"},
                                  {"LabelAnzahlAusziehtüren750_250Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren500_350"},
                                  {"LabelAnzahlAusziehtüren500_350Schlossgriff"},
                                  {"LabelAnzahlAusziehtüren500_250"},
                                  {"LabelAnzahlAusziehtüren500_250Schlossgriff"},
                                  kShelf500,
                                  kShelf750};
// Doors without the shelves, for the pull-out door fixing sets. It is a view into kPullOutsFill,
// not a copy, so a term inserted among the first eight there would push a door out of this list.
constexpr std::span<const Term> kPullOutDoorsFill = std::span<const Term>(kPullOutsFill).first(8);
constexpr std::span<const Term> kPullOutDoorsRest = std::span<const Term>(kPullOutsRest).first(8);

// Copied like the frame parts: the row shows the label's text, with no cabinet factor.
constexpr Term kHangingFiles[] = {{"LabelAnzahlHängeregister"}};

// Intermediate shelves: the fields count one cabinet.
constexpr Term kInterShelf750Fill[] = {{"TextFieldAnzahlZwischentablar750_350", R::CDbl, 1, kPerCabinet}};
// Again Val for the balance where the fill uses CDbl; the cabinet count itself is read with CDbl
// in both.
constexpr Term kInterShelf750Rest[] = {{"TextFieldAnzahlZwischentablar750_350", R::Val, 1, kPerCabinet}};
constexpr Term kInterShelf500Fill[] = {{"TextFieldAnzahlZwischentablar500_350", R::CDbl, 1, kPerCabinet}};
constexpr Term kInterShelf500Rest[] = {{"TextFieldAnzahlZwischentablar500_350", R::Val, 1, kPerCabinet}};
// One carrier set for each intermediate shelf of either width. The cabinet factor is applied to
// each term before adding: 2 cabinets with 3 and 1 shelves give 6 + 2 = 8. Unlike the two shelf
// rows, this fill reads its fields with Val.
constexpr Term kCarrierSetsFill[] = {{"TextFieldAnzahlZwischentablar750_350", R::Val, 1, kPerCabinet},
                                     {"TextFieldAnzahlZwischentablar500_350", R::Val, 1, kPerCabinet}};
// The fill's two terms in reverse order, so the balance starts its total with the 500 width.
constexpr Term kCarrierSetsRest[] = {{"TextFieldAnzahlZwischentablar500_350", R::Val, 1, kPerCabinet},
                                     {"TextFieldAnzahlZwischentablar750_350", R::Val, 1, kPerCabinet}};

// Inlay frames: two front/back walls each, two side walls each.
constexpr Term kInlay750_350[] = {{"LabelAnzahlEinlegerahmen750_350"}};
// The doubling for the two walls is not in these lists but at the end of their rows, so it is
// applied after the cut.
constexpr Term kInlay750_250[] = {{"LabelAnzahlEinlegerahmen750_250"}};
constexpr Term kInlay500_350[] = {{"LabelAnzahlEinlegerahmen500_350"}};
constexpr Term kInlay500_250[] = {{"LabelAnzahlEinlegerahmen500_250"}};
// Side walls depend only on the second measure, so both widths are added. With 2 frames at 750x350
// and 1 at 500x350 the row gets 3 × 2 = 6 side walls, while the front/back wall rows get 4 and 2.
constexpr Term kInlays350[] = {{"LabelAnzahlEinlegerahmen750_350"}, {"LabelAnzahlEinlegerahmen500_350"}};
constexpr Term kInlays250[] = {{"LabelAnzahlEinlegerahmen750_250"}, {"LabelAnzahlEinlegerahmen500_250"}};

// Sliding doors.
constexpr Term kSliding750[] = {{"LabelAnzahlEinschubtüren750_350"}, {"LabelAnzahlEinschubtüren750_350Schlossgriff"}};
// Each sliding door list serves three rows: the doors, their shelves and, with the row's factor 2,
// their lifters. Three doors give 3, 3 and 6.
constexpr Term kSliding500[] = {{"LabelAnzahlEinschubtüren500_350"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff"}};
// Both widths, for the guide profiles, handle sets and accessory sets, which are counted one per
// door. Lockable doors are included here although they also count in the lock handle row.
constexpr Term kSlidingFill[] = {{"LabelAnzahlEinschubtüren750_350"},
                                 {"LabelAnzahlEinschubtüren500_350"},
                                 {"LabelAnzahlEinschubtüren750_350Schlossgriff"},
                                 {"LabelAnzahlEinschubtüren500_350Schlossgriff"}};
// The fill's four terms, ordered by size instead of plain before lockable. A new sliding door size
// needs an entry in both lists and in the lock handle list.
constexpr Term kSlidingRest[] = {{"LabelAnzahlEinschubtüren750_350"},
                                 {"LabelAnzahlEinschubtüren750_350Schlossgriff"},
                                 {"LabelAnzahlEinschubtüren500_350"},
                                 {"LabelAnzahlEinschubtüren500_350Schlossgriff"}};

// ---- Rows -------------------------------------------------------------------

using B = Block;
using F = FillForm;
// An empty list in the balance place of a row: the row names no balance terms of its own, because
// its fill needs no other order or reading there.
constexpr std::span<const Term> kSame{};

// The order is that of the opening texts and of the controls, so moving a row moves its fields.
// The number after the block counts from 1 in each block: 24 left, 24 middle and 11 right make the
// 59 rows. A number at the very end is the row's factor. Only the Whole form applies it to the
// fill, while the balance applies it in every form; on a Copied or Number row it would make the
// two disagree. A Copied row may have only one fill term, since the fill reads just the first.
constexpr Row kRows[] = {
    // Left block: frame parts, panels, castors, slotted tubes.
    {"750er", "Label750er", "750er Rohr", B::Left, 1, 114, F::Copied, kTube750, kSame},
    {"500er", "Label500er", "500er Rohr", B::Left, 2, 114, F::Copied, kTube500, kSame},
    {"350er", "Label350er", "350er Rohr", B::Left, 3, 114, F::Copied, kTube350, kSame},
    {"250er", "Label250er", "250er Rohr", B::Left, 4, 114, F::Copied, kTube250, kSame},
    {"Konnektoren", "LabelKonnektoren", "Konnektoren", B::Left, 5, 114, F::Copied, kConnectors, kSame},
    {"Kugeln", "LabelKugeln", "Kugeln", B::Left, 6, 114, F::Copied, kBalls, kSame},
    {"Nivelierfüsse", "LabelNivelierfüsse", "Nivelierfüsse", B::Left, 7, 114, F::Copied, kFeet, kSame},
    {"750_350", "LabelBleche750_", "750x350", B::Left, 8, 114, F::Copied, kPanel750_350, kSame},
    {"750_250", "LabelBleche750_1", "750x250", B::Left, 9, 114, F::Copied, kPanel750_250, kSame},
    {"500_350", "LabelBleche500_", "500x350 o.L.", B::Left, 10, 114, F::Copied, kPanel500_350, kSame},
    {"500_250", "LabelBleche500_1", "500x250 o.L.", B::Left, 11, 114, F::Copied, kPanel500_250, kSame},
    {"350_350A", "LabelBleche305_350A", "350x350 o.L.", B::Left, 12, 114, F::Copied, kPanel350_350A, kSame},
    {"350_350I", "LabelBleche350_350I", "350x350 m.L.", B::Left, 13, 114, F::Copied, kPanel350_350I, kSame},
    {"350_250A", "LabelBleche350_250A", "350x250 o.L.", B::Left, 14, 114, F::Copied, kPanel350_250A, kSame},
    {"350_250I", "LabelBleche350_250I", "350x250 m.L.", B::Left, 15, 114, F::Copied, kPanel350_250I, kSame},
    {"750_350ver", "LabelBleche750_350ver", "750x350 verk.", B::Left, 16, 114, F::Copied, kPanel750_350ver, kSame},
    {"500_350ver", "LabelBleche500_350ver", "500x350 verk.", B::Left, 17, 114, F::Copied, kPanel500_350ver, kSame},
    {"LenkrolleWeich", "LabelLenkrolleWeich", "Lenkrolle weich", B::Left, 18, 114, F::Copied, kCastorSoft, kSame},
    {"LenkrolleHart", "LabelLenkrolleHart", "Lenkrolle hart", B::Left, 19, 114, F::Copied, kCastorHard, kSame},
    {"LenkrolleWeichArr", "LabelLenkrolleWeichArr", "Lenkrolle weich arr.", B::Left, 20, 139, F::Copied,
     kCastorSoftLocked, kSame},
    {"LenkrolleHartArr", "LabelLenkrolleHartArr", "Lenkrolle hart arr.", B::Left, 21, 139, F::Copied,
     kCastorHardLocked, kSame},
    {"Schlitzrohr750", "LabelSchlitzrohr", "Schlitzrohr 750", B::Left, 22, 114, F::Number, kSlotted750Fill,
     kSlotted750Rest},
    {"Schlitzrohr500", "LabelSchlitzrohr1", "Schlitzrohr 500", B::Left, 23, 114, F::Number, kSlotted500Fill,
     kSlotted500Rest},
    {"Schlitzrohr350", "LabelSchlitzrohr2", "Schlitzrohr 350", B::Left, 24, 114, F::Number, kSlotted350Fill,
     kSlotted350Rest},

    // Middle block: fronts, door fittings, pull-out and intermediate shelves, walls.
    {"Fronten750_350", "LabelFronten750_350", "Fronten 750x350", B::Middle, 1, 163, F::Whole, kFronts750_350, kSame},
    {"Fronten750_250", "LabelFronten750_250", "Fronten 750x250", B::Middle, 2, 163, F::Whole, kFronts750_250, kSame},
    {"Fronten500_350", "LabelFronten500_350", "Fronten 500x350", B::Middle, 3, 163, F::Whole, kFronts500_350, kSame},
    {"Fronten500_250", "LabelFronten500_250", "Fronten 500x250", B::Middle, 4, 163, F::Whole, kFronts500_250, kSame},
    {"Griff", "LabelGriff", "Griff Set", B::Middle, 5, 163, F::Whole, kHandles, kSame},
    {"Schlossgriff", "LabelSchlossgriff", "Schlossgriff Set", B::Middle, 6, 163, F::Whole, kLockHandles, kSame},
    {"BefSetSchlossgriff", "LabelBefSetSchlossgriff", "Bef.Set. Schlossgriff", B::Middle, 7, 155, F::Whole,
     kLockHandleFixings, kSame},
    {"Scheren", "LabelScheren", "Scheren", B::Middle, 8, 163, F::Whole, kScissors, kSame},
    {"DaempferZuSchereKlapptüren", "LabelDaempferZuSchereKlapptüren", "Dämpferpaket zu Schere", B::Middle, 9, 163,
     F::Whole, kFlapDoorsBySize, kSame, 2},
    {"BefSetKlapptüren", "LabelBefSetKlapptüren", "Bef. Set. Klapptüren", B::Middle, 10, 163, F::Whole, kFlapDoors,
     kSame},
    {"Ausziehtablar750_350", "LabelAusziehtablar750_", "Ausziehtablar 750x350", B::Middle, 11, 163, F::Whole,
     kPullOutShelf750Fill, kPullOutShelf750Rest},
    {"Ausziehtablar500_350", "LabelAusziehtablar500_", "Ausziehtablar 500x350", B::Middle, 12, 163, F::Whole,
     kPullOutShelf500Fill, kPullOutShelf500Rest},
    {"Teleskopauszugspaar350", "LabelAnzahlTeleskopauszugspaar350", "Teleskopauszüge Paar 350", B::Middle, 13, 174,
     F::Whole, kPullOutsFill, kPullOutsRest},
    {"TablarwinkelPaar350", "LabelAnzahlTablarwinkelPaar350", "Tablarwinkel Paar 350", B::Middle, 14, 163, F::Whole,
     kPullOutsFill, kPullOutsRest},
    {"BefSetAusziehtablar", "LabelAnzahlBefSetAusziehtablar", "Bef.Set. Ausziehtablar", B::Middle, 15, 163,
     F::Whole, kPullOutsFill, kPullOutsRest},
    {"BefSetAusziehtüre", "LabelAnzahlBefSetAusziehtüre", "Bef. Set. Ausziehtüre", B::Middle, 16, 163, F::Whole,
     kPullOutDoorsFill, kPullOutDoorsRest},
    {"Hängeregisterkörbe", "LabelAnzahlHängeregisterkörbe", "Hängeregisterkörbe", B::Middle, 17, 163, F::Copied,
     kHangingFiles, kSame},
    {"Zwischentablar750_350", "LabelAnzahlZwischentablar750_350", "Zwischentablar 750x350", B::Middle, 18, 163,
     F::Number, kInterShelf750Fill, kInterShelf750Rest},
    {"Zwischentablar500_350", "LabelAnzahlZwischentablar500_350", "Zwischentablar 500x350", B::Middle, 19, 163,
     F::Number, kInterShelf500Fill, kInterShelf500Rest},
    {"ZwischentablarTraegerSet", "LabelAnzahlZwischentablarTraegerSet", "Zwischentablarträgerset", B::Middle, 20, 188,
     F::Number, kCarrierSetsFill, kCarrierSetsRest},
    {"StirnRück750_350", "LabelAnzahlStirnRück750_350", "Stirn-/Rückwand 750x350", B::Middle, 21, 163, F::Whole,
     kInlay750_350, kSame, 2},
    {"StirnRück750_250", "LabelAnzahlStirnRück750_250", "Stirn-/Rückwand 750x250", B::Middle, 22, 163, F::Whole,
     kInlay750_250, kSame, 2},
    {"StirnRück500_350", "LabelAnzahlStirnRück500_350", "Stirn-/Rückwand 500x350", B::Middle, 23, 163, F::Whole,
     kInlay500_350, kSame, 2},
    {"StirnRück500_250", "LabelAnzahlStirnRück500_250", "Stirn-/Rückwand 500x250", B::Middle, 24, 163, F::Whole,
     kInlay500_250, kSame, 2},

    // Right block: side walls and sliding doors with their parts.
    {"SeiteZwischen350_350", "LabelAnzahlSeiteZwischen350_350", "Seiten-/Zwischenwand 350x350", B::Right, 1, 188,
     F::Whole, kInlays350, kSame, 2},
    {"SeiteZwischen350_250", "LabelAnzahlSeiteZwischen350_250", "Seiten-/Zwischenwand 350x250", B::Right, 2, 188,
     F::Whole, kInlays250, kSame, 2},
    {"Einschubtüren750_350", "LabelEinschubtüren750_350", "Einschubtüren 750x350", B::Right, 3, 187, F::Whole,
     kSliding750, kSame},
    {"EinschubtürenTablar750_350", "LabelEinschubtürenTablar750_350", "Tablar zu Einschubtüren 750x350", B::Right, 4,
     187, F::Whole, kSliding750, kSame},
    {"EinschubtürenHeber750_350", "LabelEinschubtürenHeber750_350", "Einschubtür-Heber 750 mm", B::Right, 5, 187,
     F::Whole, kSliding750, kSame, 2},
    {"Einschubtüren500_350", "LabelEinschubtüren500_350", "Einschubtüren 500x350", B::Right, 6, 187, F::Whole,
     kSliding500, kSame},
    {"EinschubtürenTablar500_350", "LabelEinschubtürenTablar500_350", "Tablar zu Einschubtüren 500x350", B::Right, 7,
     187, F::Whole, kSliding500, kSame},
    {"EinschubtürenHeber500_350", "LabelEinschubtürenHeber500_350", "Einschubtür-Heber 500 mm", B::Right, 8, 187,
     F::Whole, kSliding500, kSame, 2},
    {"EinschubtürFührungsprofil", "LabelEinschubtürFührungsprofil", "Führungsprofil Einschubtür Paar", B::Right, 9,
     187, F::Whole, kSlidingFill, kSlidingRest},
    {"EinschubtürGriffset", "LabelEinschubtürGriffset", "Griffset zu Einschubtür", B::Right, 10, 187, F::Whole,
     kSlidingFill, kSlidingRest},
    {"EinschubtürZubehörset", "LabelEinschubtürZubehörset", "Zubehörset für Einschubtür", B::Right, 11, 187,
     F::Whole, kSlidingFill, kSlidingRest},
};
// Stops the build when a row is added or removed without changing kRowCount.
static_assert(std::size(kRows) == kRowCount);

}  // namespace

// These endings become part of control names, so they must match the list's fields letter for
// letter, capitals included.
QString columnSuffix(Column column) {
    switch (column) {
    case Column::Ist: return QStringLiteral("Ist");
    case Column::Soll: return QStringLiteral("Soll");
    case Column::Ist2: return QStringLiteral("Ist2");
    case Column::Soll2: return QStringLiteral("Soll2");
    case Column::Rest: return QStringLiteral("Rest");
    case Column::Fehlt: return QStringLiteral("Fehlt");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about a new column left out.
    return QString();
}

// The span shows kRows itself, which lives as long as the program. The row engine finds a row's
// index from its address, so callers should pass on references to these elements and not copies.
std::span<const Row> rowTable() { return kRows; }

// Compares whole stems with case, from the top, and returns the first match. "Griff" therefore
// does not find "Schlossgriff". The result points into kRows and can go straight to fill() or
// balance(); an unknown stem gives a null pointer, to be checked first.
const Row* findRow(QStringView stem) {
    for (const Row& row : kRows) {
        if (stem == QString::fromUtf8(row.stem)) return &row;
    }
    return nullptr;
}

// The one place where the list's field names are made. The row engine uses it both for the texts
// it hands out and for the index behind fillOfField, so the exception below holds in both:
// "TextFieldAnzahlGriffISt" is found there, the regular spelling is not.
QString fieldName(const Row& row, Column column) {
    // Stems hold umlauts, as in "Nivelierfüsse", so they must be decoded as UTF-8 and not as
    // Latin-1.
    const QString stem = QString::fromUtf8(row.stem);
    // The one field whose suffix is spelt otherwise.
    if (column == Column::Ist && stem == QLatin1String("Griff")) return QStringLiteral("TextFieldAnzahlGriffISt");
    // For example "Fronten750_350" and Soll2 give "TextFieldAnzahlFronten750_350Soll2".
    return QStringLiteral("TextFieldAnzahl") + stem + columnSuffix(column);
}

}  // namespace diff
