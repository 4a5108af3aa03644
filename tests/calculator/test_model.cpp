// Random sequences of typing and presses, each step checked against a small reference model of
// the four variables and of every field the handlers write on both windows. The model is written
// from the behaviour's own tables; its lengths come from a table worked out with exact decimal
// arithmetic, not from the program's number rules.

#include "calculator_fixture.h"

#include "app/program.h"
#include "toolkit/colour.h"

#include <QRandomGenerator>
#include <QtTest>

#include <array>
#include <map>
#include <memory>

namespace {

// A row of the reference table. A rejected text has `{}` for its lengths, which leaves eight null
// pointers, so `accepted` has to be tested before any length is read. Model::calculate() returns
// early for that reason.
struct Expected {
    bool accepted; // passes the rules and gives finite lengths
    // A and B-D for feet/quarter, feet/dipole, inches/quarter, inches/dipole.
    std::array<const char16_t*, 8> lengths;
};

// clang-format off
const std::map<std::u16string, Expected> Texts{
    {u"146.52",  {true, {u"1.597", u"1.677", u"3.194", u"3.354", u"19.165", u"20.123", u"38.329", u"40.246"}}},
    {u"146.520", {true, {u"1.597", u"1.677", u"3.194", u"3.354", u"19.165", u"20.123", u"38.329", u"40.246"}}},
    {u"14.21",   {true, {u"16.467", u"17.291", u"32.935", u"34.581", u"197.607", u"207.488", u"395.215", u"414.975"}}},
    {u"3744",    {true, {u".062", u".066", u".125", u".131", u".750", u".788", u"1.500", u"1.575"}}},
    {u"440",     {true, {u".532", u".558", u"1.064", u"1.117", u"6.382", u"6.701", u"12.764", u"13.402"}}},
    {u"234",     {true, {u"1.000", u"1.050", u"2.000", u"2.100", u"12.000", u"12.600", u"24.000", u"25.200"}}},
    {u"0.0001",  {true, {u"2340000.000", u"2457000.000", u"4680000.000", u"4914000.000", u"28080000.000", u"29484000.000", u"56160000.000", u"58968000.000"}}},
    {u"1000000", {true, {u".000", u".000", u".000", u".000", u".003", u".003", u".006", u".006"}}},
    {u"0.5",     {true, {u"468.000", u"491.400", u"936.000", u"982.800", u"5616.000", u"5896.800", u"11232.000", u"11793.600"}}},
    {u"7.074",   {true, {u"33.079", u"34.733", u"66.158", u"69.466", u"396.947", u"416.794", u"793.893", u"833.588"}}},
    {u"28.4",    {true, {u"8.239", u"8.651", u"16.479", u"17.303", u"98.873", u"103.817", u"197.746", u"207.634"}}},
    {u"0", {false, {}}}, {u"00", {false, {}}}, {u"0.0", {false, {}}}, {u"1e-320", {false, {}}}, {u"", {false, {}}},
    {u"abc", {false, {}}}, {u" 146.52", {false, {}}}, {u"+5", {false, {}}}, {u".5", {false, {}}},
};
// clang-format on

// The texts LastInput holds where it holds no accepted frequency, as the program names them.
const std::array<QStringView, 6> AllMarkers{calculator::Markers.atStart, calculator::Markers.sameInput,
                                            calculator::Markers.dipole,  calculator::Markers.quarterWave,
                                            calculator::Markers.feet,    calculator::Markers.inches};

// The texts typed: those above, and each marker, which the user can type back and which
// Calculate turns away as no frequency when it is not the same input.
std::map<std::u16string, Expected> typedTexts() {
    // Works on a copy, and try_emplace leaves a key that is already there alone, so a marker
    // spelled like a row of Texts keeps that row instead of replacing it.
    std::map<std::u16string, Expected> texts = Texts;
    for (const QStringView marker : AllMarkers)
        texts.try_emplace(marker.toString().toStdU16String(), Expected{false, {}});
    return texts;
}
// Must stay below Texts and AllMarkers: objects at namespace scope in one file are initialised in
// the order they are defined, and typedTexts() reads both.
const std::map<std::u16string, Expected> Typed = typedTexts();

// The reference state, starting at feet and quarter wave with empty fields. Its methods mirror the
// user's actions and touch no window; the test applies an action to both sides and check() then
// compares them. lastInput holds either a marker or an accepted text, so it is always a key of
// Typed and can itself be typed back.
struct Model {
    QString lastInput = calculator::Markers.atStart.toString();
    // unit is 1 for feet or 12 for inches, wave 1 for quarter wave or 2 for dipole.
    int unit = 1, wave = 1;
    QString box, valueA, valueBD;
    // What the sheet shows. Only an accepted calculation fills these, and a repeated or rejected
    // input leaves them standing, so they can differ from valueA and valueBD.
    QString sheetText, sheetA, sheetBD;
    bool radialsShown = true;
    bool dipoleDiagram = false;
    bool messageShown = false;

    void type(const QString& text) { box = text; }
    // Takes one of three ways: repeated input, rejected input, accepted input. Typing 146.52 and
    // calculating twice goes through two of them: the first press gives 1.597 and 1.677, the
    // second finds the box equal to lastInput and clears the calculator's fields.
    void calculate() {
        messageShown = false;
        // Comes before the lookup, so a repeated text is cleared without a message even if the
        // table rejects it. The comparison is of text, not of value: 146.520 after 146.52 is a new
        // input.
        if (box == lastInput) {
            valueA.clear(), valueBD.clear(), box.clear();
            lastInput = calculator::Markers.sameInput.toString();
            return;
        }
        // at() throws for a text that is not in the table. The clearing paths leave the box empty,
        // so a second press looks up the empty text, which is why that has a row of its own.
        const Expected& e = Typed.at(box.toStdU16String());
        // lastInput is left as it was here, unlike in the repeated case, so the previous accepted
        // text still counts as the same input afterwards.
        if (!e.accepted) {
            messageShown = true;
            valueA.clear(), valueBD.clear(), box.clear();
            return;
        }
        // Index of length A, with B-D right after it. Inches and dipole give 4 + 2 = 6, so 234
        // yields 24.000 and 25.200.
        const int column = (unit == 12 ? 4 : 0) + (wave == 2 ? 2 : 0);
        lastInput = box;
        sheetText = box;
        valueA = sheetA = QString::fromStdU16String(e.lengths[column]);
        valueBD = sheetBD = QString::fromStdU16String(e.lengths[column + 1]);
    }
    // Shared by the four mode buttons. It clears the lengths on both windows but keeps the typed
    // frequency and the sheet's copy of it. Putting a marker in lastInput lets the frequency still
    // in the box be calculated again in the new mode instead of being taken as a repeat.
    void mode(int newUnit, int newWave, QStringView marker) {
        unit = newUnit, wave = newWave;
        valueA.clear(), valueBD.clear(), sheetA.clear(), sheetBD.clear();
        lastInput = marker.toString();
    }
    void dipole() { mode(unit, 2, calculator::Markers.dipole), radialsShown = false, dipoleDiagram = true; }
    void quarter() {
        mode(unit, 1, calculator::Markers.quarterWave), radialsShown = true, dipoleDiagram = false;
    }
    // Changing the unit passes the current wave through, so the radials and the diagram stay as
    // the last type button left them.
    void feet() { mode(1, wave, calculator::Markers.feet); }
    void inches() { mode(12, wave, calculator::Markers.inches); }
};

// The diagrams differ at this point: the quarter-wave radiator passes through it, the dipole's
// paper is empty there.
bool showsDipole(const toolkit::Form& window) {
    // The point is in the picture's own pixels, with 192 being half of its 384-pixel width. A
    // lightness above 200 is taken as paper.
    const QImage image = window.pictureBox(QStringLiteral("Picture1")).picture().toImage();
    return image.pixelColor(192, 70).lightness() > 200;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT

    void check(testing::Calculator& c, const Model& m, const QString& where) {
        // Kept in a variable because QVERIFY2 takes a plain character pointer, which must stay
        // valid through all the checks below.
        const QByteArray at = where.toUtf8();
        calculator::Form1& f = c.form();
        QVERIFY2(f.LastInput == m.lastInput, at);
        QVERIFY2(f.ZeroText == QStringLiteral("0"), at);
        QVERIFY2(f.UnitFactor == m.unit && f.WaveFactor == m.wave, at);
        QVERIFY2(c.frequencyBox() == m.box, at);
        QVERIFY2(c.calcText("Label3") == m.valueA && c.calcText("Label4") == m.valueBD, at);
        QVERIFY2(c.sheetFrequency() == m.sheetText, at);
        QVERIFY2(c.sheetText("Label3") == m.sheetA && c.sheetText("Label4") == m.sheetBD, at);
        const QString word = m.unit == 12 ? QStringLiteral("Inches") : QStringLiteral("Feet");
        QVERIFY2(c.calcText("Label8") == word && c.calcText("Label9") == word, at);
        QVERIFY2(c.sheetText("Label1") == word && c.sheetText("Label12") == word, at);
        QVERIFY2(c.sheetText("Label13") == (m.unit == 12 ? QStringLiteral("an inch Not 1/32 of an inch.")
                                                         : QStringLiteral(" a foot not 12 inches")),
                 at);
        QVERIFY2(f.option(QStringLiteral("Option2")).isChecked() == (m.unit == 12), at);
        // The radial labels are hidden by painting text and background in the window's orange.
        // Their captions are still set, which is why the text checks above apply in dipole mode
        // too.
        const toolkit::ColourValue back = m.radialsShown ? toolkit::ButtonFace : toolkit::WindowOrange;
        const toolkit::ColourValue fore = m.radialsShown ? toolkit::ButtonText : toolkit::WindowOrange;
        for (const char* name : {"Label6", "Label9", "Label4"})
            QVERIFY2(f.label(QString::fromLatin1(name)).backColor() == back &&
                         f.label(QString::fromLatin1(name)).foreColor() == fore,
                     at);
        // The label numbers differ between the windows: the unit word beside B-D is Label9 on the
        // calculator but Label12 on the sheet.
        for (const char* name : {"Label6", "Label12", "Label4"})
            QVERIFY2(c.sheet().label(QString::fromLatin1(name)).backColor() == back &&
                         c.sheet().label(QString::fromLatin1(name)).foreColor() == fore,
                     at);
        QVERIFY2(f.button(QStringLiteral("Dipole")).backColor() ==
                     (m.wave == 2 ? toolkit::SelectedGreen : toolkit::UnselectedGrey),
                 at);
        QVERIFY2(f.button(QStringLiteral("Quarter")).backColor() ==
                     (m.wave == 2 ? toolkit::UnselectedGrey : toolkit::SelectedGreen),
                 at);
        QVERIFY2(showsDipole(f) == m.dipoleDiagram && showsDipole(c.sheet()) == m.dipoleDiagram, at);
    }

private Q_SLOTS:
    void initTestCase() { app::installProgram(*qApp); }

    // The sequences run in batches of 500, each its own row with a seed of its own, so a failure
    // names its batch.
    void randomSequencesFollowTheModel_data() {
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("sequences");
        // An unset, zero, negative or non-numeric variable falls back to 2000, which makes four
        // batches. A value of 1200 makes batches of 500, 500 and 200.
        const int total = qEnvironmentVariableIntValue("ZELTROP_MODEL_SEQUENCES") > 0
                              ? qEnvironmentVariableIntValue("ZELTROP_MODEL_SEQUENCES")
                              : 2000;
        for (int batch = 0; batch * 500 < total; ++batch)
            QTest::newRow(qPrintable(QStringLiteral("batch %1").arg(batch)))
                << batch << std::min(500, total - batch * 500);
    }

    void randomSequencesFollowTheModel() {
        QFETCH(int, batch);
        QFETCH(int, sequences);
        // The seed depends on the batch number alone, so a batch repeats the same draws on each
        // run. Its sequences share this one generator, so a sequence depends on the draws of those
        // before it.
        QRandomGenerator random(20261218U + static_cast<quint32>(batch));
        std::vector<QString> texts;
        texts.reserve(std::size(Typed));
        // The map iterates in key order, so an index drawn below picks the same text on each run;
        // adding a row to the table changes the picks.
        for (const auto& [text, expected] : Typed)
            texts.push_back(QString::fromStdU16String(text));

        for (int s = 0; s < sequences; ++s) {
            // Each sequence starts from the start state.
            auto calculator = std::make_unique<testing::Calculator>();
            testing::Calculator& c = *calculator;
            Model m;
            QString trail;
            // Between 4 and 15 steps.
            const int steps = 4 + random.bounded(12);
            for (int step = 0; step < steps; ++step) {
                // Typing and calculating take two of the nine numbers apiece, the other actions
                // one.
                const int action = random.bounded(9);
                switch (action) {
                case 0:
                case 1: {
                    // Action 1 types lastInput half of the time, to reach the repeated-input path
                    // far more often than picks from the whole table would. The conditional yields
                    // a temporary copy, kept alive by the reference, so the text does not change
                    // when the model does.
                    const QString& text = action == 0
                                              ? texts[random.bounded(static_cast<quint32>(texts.size()))]
                                              : (random.bounded(2) ? m.lastInput : QStringLiteral("146.52"));
                    trail += QStringLiteral(" type'%1'").arg(text);
                    c.type(text);
                    m.type(text);
                    break;
                }
                case 2:
                case 3: {
                    trail += QStringLiteral(" calculate");
                    const testing::SeenMessageBox box = c.calculate();
                    m.calculate();
                    // Compared right after the press, since only calculate() updates messageShown
                    // in the model.
                    QVERIFY2(box.seen == m.messageShown, qPrintable(trail));
                    break;
                }
                case 4:
                    trail += QStringLiteral(" dipole"), c.press("Dipole"), m.dipole();
                    break;
                case 5:
                    trail += QStringLiteral(" quarter"), c.press("Quarter"), m.quarter();
                    break;
                case 6:
                    trail += QStringLiteral(" feet"), c.press("Option1"), m.feet();
                    break;
                case 7:
                    trail += QStringLiteral(" inches"), c.press("Option2"), m.inches();
                    break;
                case 8: {
                    // No printer in the unit tests: the failure is reported, nothing changes.
                    trail += QStringLiteral(" print");
                    // Has to exist before the press, to be in place when the failure box opens.
                    // The model is not stepped, so check() compares against the state before the
                    // press.
                    testing::MessageBoxAnswerer answerer;
                    c.press("Command2");
                    QVERIFY2(answerer.seen().seen, qPrintable(trail));
                    break;
                }
                }
                // The trail lists the steps of this sequence so far, so a failure message shows
                // how to reach the state.
                check(c, m, QStringLiteral("sequence %1:%2").arg(s).arg(trail));
                // A failed QVERIFY2 inside check() returns from check() only; without this test
                // the sequence would run on after the mismatch.
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
};

QTEST_MAIN(TestModel)
#include "test_model.moc"
