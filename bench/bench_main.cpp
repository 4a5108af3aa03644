// In-process benchmarks: start-up, each command, printing and a 10 MB paste, each beside the
// bare-Qt floor it is measured against where there is one. Run offscreen, in the pictures
// folder (bench/run.sh does both). At the end a table gives each median, its baseline and the
// ratio.

#include "app/program.h"
#include "bench/bare_windows.h"
#include "calculator/form1.h"
#include "sheet/form2.h"
#include "tests/calculator/started.h"
#include "toolkit/msgbox.h"
#include "toolkit/page_drawing.h"
#include "toolkit/picture.h"
#include "toolkit/process.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using calculator::Form1;
using sheet::Form2;

namespace {

// A calculator window with its start-up handler run, not shown, as the tests start one; both
// windows are freed at the end.
struct Started : testing::StartedCalculator {
    Started() : StartedCalculator(testing::Start::HandlerOnly) {}
};

// Peak resident memory since the last resetPeak(), in KiB (the kernel's VmHWM, which writing 5
// to clear_refs starts again from the current size).
void resetPeak() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        (void)std::fputs("5", f);
        (void)std::fclose(f);
    }
}
// A figure of /proc/self/status in KiB ("VmHWM", "VmRSS"), or -1.
long statusKiB(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    long kib = -1;
    char line[256];
    const std::string format = std::string(field) + ": %ld kB";
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, format.c_str(), &kib) == 1)
            break;
    if (f)
        (void)std::fclose(f);
    return kib;
}
long peakKiB() {
    return statusKiB("VmHWM");
}
long residentKiB() {
    return statusKiB("VmRSS");
}

// A picture load skips the decode when the file holds the same bytes as the last picture
// decoded; reading another picture first makes each start decode its diagram, as a real one
// does. That picture is a GIF of one pixel, so it costs next to nothing where the time is not
// paused (the instruction counts count everything).
void forgetTheDiagram(benchmark::State& state) {
    static const QString onePixel = [] {
        static QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("one-pixel.gif"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromHex("474946383961010001008000000000"
                                           "00ffffff2c000000000100010000020244"
                                           "01003b"));
        return path;
    }();
    state.PauseTiming();
    benchmark::DoNotOptimize(toolkit::readPicture(onePixel).constBits());
    state.ResumeTiming();
}

void StartupZeltrop(benchmark::State& state) {
    for (auto _ : state) {
        forgetTheDiagram(state);
        Started started;
        QImage window = started.form().grab().toImage();
        QImage sheet = Form2::instance().grab().toImage();
        benchmark::DoNotOptimize(window.constBits());
        benchmark::DoNotOptimize(sheet.constBits());
    }
}

// The floor: a bare window holding as many plain labels as both windows have controls.
void StartupBareQt(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(721, 533);
        for (int i = 0; i < 35; ++i) {
            auto* label = new QLabel(QStringLiteral("Lenth of Radial B-D in "), &window);
            label->setGeometry(10, 10 + i * 14, 240, 25);
        }
        QImage shot = window.grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    }
}

// A picture decoded afresh, as a load from a file does (QPixmap's own loader would answer from
// its cache).
QPixmap decoded(const QString& file) {
    QImageReader reader(file);
    return QPixmap::fromImage(reader.read());
}

// The same work in bare Qt: both windows built in Qt's own widgets from the same layouts
// (bare_windows.h), the diagram decoded once and shown in both, the built-in pictures on the
// sheet, each window painted once. What is left above this is the program's own.
void StartupBareQtSameWork(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        QWidget sheet;
        window.resize(toolkit::twipsToPixels(calculator::Form1WidthTwips),
                      toolkit::twipsToPixels(calculator::Form1HeightTwips));
        sheet.resize(toolkit::twipsToPixels(sheet::Form2WidthTwips),
                     toolkit::twipsToPixels(sheet::Form2HeightTwips));
        const QPixmap diagram = decoded(QStringLiteral("2m.jpg"));
        bench::fillBareWindow(window, calculator::form1Layout(), diagram);
        bench::fillBareWindow(sheet, sheet::form2Layout(), diagram);
        QImage a = window.grab().toImage();
        QImage b = sheet.grab().toImage();
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
    }
}

void press(Form1& form, const char* name) {
    form.control<QAbstractButton>(QString::fromLatin1(name)).click();
}

void CalculateCalculation(benchmark::State& state) {
    Started s;
    s.form().textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
    // A marker, so that each press computes afresh.
    const QString marker = calculator::Markers.quarterWave.toString();
    for (auto _ : state) {
        s.form().LastInput = marker;
        press(s.form(), "Command1");
    }
}

// Presses Calculate on the text each iteration; putting the text back, and the last input where
// one is given, is not timed.
void calculateEachTime(benchmark::State& state, const QString& text, const QString& lastInput = QString()) {
    Started s;
    for (auto _ : state) {
        state.PauseTiming();
        s.form().textBox(QStringLiteral("Text1")).setText(text);
        if (!lastInput.isNull())
            s.form().LastInput = lastInput;
        state.ResumeTiming();
        press(s.form(), "Command1");
    }
}

void CalculateSameInput(benchmark::State& state) {
    calculateEachTime(state, QStringLiteral("146.52"), QStringLiteral("146.52"));
}

void CalculateRejection(benchmark::State& state) {
    calculateEachTime(state, QStringLiteral("abc")); // the message box is answered at once
}

// Each press follows a press of another button, so that it decodes its diagram (pressing the
// same type button twice decodes nothing the second time).
template <const char* Button, const char* Before> void ModeSwitch(benchmark::State& state) {
    Started s;
    for (auto _ : state) {
        state.PauseTiming();
        press(s.form(), Before);
        state.ResumeTiming();
        press(s.form(), Button);
    }
}
constexpr char DipoleButton[] = "Dipole";
constexpr char QuarterButton[] = "Quarter";
constexpr char FeetOption[] = "Option1";
constexpr char InchesOption[] = "Option2";

std::unique_ptr<QPdfWriter> pdfPage(const QString& file) {
    auto pdf = std::make_unique<QPdfWriter>(file);
    pdf->setResolution(toolkit::PrintResolution);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

void PrintSheet(benchmark::State& state) {
    Started s;
    s.form().textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
    press(s.form(), "Command1");
    QTemporaryDir dir;
    for (auto _ : state) {
        auto pdf = pdfPage(dir.filePath(QStringLiteral("sheet.pdf")));
        toolkit::PrintForm(Form2::instance(), *pdf);
    }
}

// The floor: an empty landscape page of the same size and resolution.
void PrintEmptyPage(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        auto pdf = pdfPage(dir.filePath(QStringLiteral("empty.pdf")));
        pdf->setPageOrientation(QPageLayout::Landscape);
        QPainter painter(pdf.get());
        painter.end();
    }
}

// The floor for the same page: bare QPainter calls drawing what the sheet shows (its texts in
// their fonts and colours, its three pictures, the diagram as JPEG and the built-in pictures
// losslessly, as the sheet has them drawn) onto the same kind of page.
struct PageContent {
    struct Text {
        QRect box;
        QFont font;
        QColor back, fore;
        QString text;
        int flags;
    };
    struct Picture {
        QRect box;
        QPixmap pixmap;
        bool lossless;
    };
    QSize size;
    QColor back;
    std::vector<Text> texts;
    std::vector<Picture> pictures;
};

PageContent contentOf(QWidget& sheet) {
    PageContent page{sheet.size(), sheet.palette().color(QPalette::Window), {}, {}};
    for (QWidget* child : sheet.findChildren<QWidget*>()) {
        const QRect box = child->geometry();
        if (auto* picture = qobject_cast<toolkit::PictureBox*>(child)) {
            page.pictures.push_back({box, picture->picture(), false});
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            page.texts.push_back({box, edit->font(), Qt::white, Qt::black, edit->text(), Qt::AlignCenter});
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            if (!label->pixmap().isNull())
                page.pictures.push_back({box, label->pixmap(), true});
            else
                page.texts.push_back({box, label->font(), label->palette().color(QPalette::Window),
                                      label->palette().color(QPalette::WindowText), label->text(),
                                      int(label->alignment())});
        }
    }
    return page;
}

void PrintBareQtSamePage(benchmark::State& state) {
    Started s;
    s.form().textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
    press(s.form(), "Command1");
    const PageContent content = contentOf(Form2::instance());
    QTemporaryDir dir;
    for (auto _ : state) {
        auto pdf = pdfPage(dir.filePath(QStringLiteral("bare.pdf")));
        pdf->setPageOrientation(QPageLayout::Landscape);
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(pdf.get());
        const double scale = pdf->resolution() / 96.0;
        painter.scale(scale, scale);
        painter.fillRect(QRect(QPoint(), content.size), content.back);
        for (const auto& t : content.texts) {
            painter.fillRect(t.box, t.back);
            painter.setPen(t.fore);
            painter.setFont(t.font);
            painter.drawText(t.box, t.flags | Qt::TextSingleLine, t.text);
        }
        for (const auto& p : content.pictures) {
            painter.setRenderHint(QPainter::LosslessImageRendering, p.lossless);
            painter.drawPixmap(p.box, p.pixmap);
        }
        painter.end();
    }
}

// Pastes the text into a fresh Target's box each iteration, and records the largest rise of
// resident memory above where it stood before the paste.
template <typename Target> void pasteTenMegabytes(benchmark::State& state) {
    const QString paste(qsizetype{10} * 1024 * 1024, u'7');
    long extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Target target;
        resetPeak();
        const long before = residentKiB();
        state.ResumeTiming();
        target.paste(paste);
        state.PauseTiming();
        extra = std::max(extra, peakKiB() - before);
        state.ResumeTiming();
    }
    state.counters["extra_peak_MiB"] = static_cast<double>(extra) / 1024.0;
}

struct PastedThenCalculated : Started {
    void paste(const QString& text) {
        form().textBox(QStringLiteral("Text1")).setText(text);
        press(form(), "Command1");
    }
};

// The floor: the same text set into a bare QLineEdit with no length limit (by default a line
// edit keeps only the first 32767 characters), which lays out the whole line.
struct BareLineEdit {
    BareLineEdit() { edit.setMaxLength(std::numeric_limits<int>::max()); }
    void paste(const QString& text) { edit.setText(text); }
    QLineEdit edit;
};

void PasteTenMegabytesThenCalculate(benchmark::State& state) {
    pasteTenMegabytes<PastedThenCalculated>(state);
}
void PasteTenMegabytesBareLineEdit(benchmark::State& state) {
    pasteTenMegabytes<BareLineEdit>(state);
}

// Keeps the medians for the closing table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            if (run.aggregate_name == "median") {
                medians[name] = seconds;
                const auto extra = run.counters.find("extra_peak_MiB");
                if (extra != run.counters.end())
                    counters[name] = extra->second.value;
            } else if (run.aggregate_name == "min") {
                fastest[name] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double counter(const char* name) const {
        const auto it = counters.find(name);
        return it == counters.end() ? -1.0 : it->second;
    }
    std::map<std::string, double> medians; // seconds
    std::map<std::string, double> fastest; // seconds, the quickest repetition
    std::map<std::string, double> counters;
};

// The quickest repetition: load from elsewhere on the machine only ever adds time, so the ratio
// of the quickest runs is the steadier one there.
double minOf(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

void table(const Collector& c) {
    auto us = [](const std::map<std::string, double>& figures, const char* name) {
        const auto it = figures.find(name);
        return it == figures.end() ? -1.0 : it->second * 1e6;
    };
    std::printf("\n%-34s %12s  %-18s %12s %7s %8s  %s\n", "figure", "median", "baseline", "median", "ratio",
                "quickest", "target");
    auto pair = [&](const char* label, const char* name, const char* baseLabel, const char* base,
                    const char* target) {
        const double a = us(c.medians, name);
        const double b = us(c.medians, base);
        const double qa = us(c.fastest, name);
        const double qb = us(c.fastest, base);
        std::printf("%-34s %10.1f us  %-18s %10.1f us %7.2f %8.2f  %s\n", label, a, baseLabel, b,
                    b > 0 ? a / b : 0.0, qb > 0 ? qa / qb : 0.0, target);
    };
    auto alone = [&](const char* label, const char* name, const char* target) {
        std::printf("%-34s %10.1f us  %-18s %12s %7s %8s  %s\n", label, us(c.medians, name), "-", "-", "-",
                    "-", target);
    };
    pair("start-up, both windows painted", "StartupZeltrop", "bare QWidget+labels", "StartupBareQt",
         "ratio <= 1.3");
    pair("  the same, against bare Qt", "StartupZeltrop", "same work, bare Qt", "StartupBareQtSameWork",
         "(floor)");
    alone("Calculate, calculation", "CalculateCalculation", "< 50 us");
    alone("Calculate, same input", "CalculateSameInput", "< 50 us");
    alone("Calculate, rejection", "CalculateRejection", "< 50 us");
    alone("Dipole (two picture reads)", "ModeSwitch<DipoleButton, QuarterButton>", "< 5000 us");
    alone("Quarter Wave (two picture reads)", "ModeSwitch<QuarterButton, DipoleButton>", "< 5000 us");
    alone("Calculate in Feet", "ModeSwitch<FeetOption, InchesOption>", "-");
    alone("Calculate in Inches", "ModeSwitch<InchesOption, FeetOption>", "-");
    pair("print rendering, 1200 dpi PDF", "PrintSheet", "empty page", "PrintEmptyPage", "ratio <= 2");
    pair("  the same, against bare Qt", "PrintSheet", "same page, bare Qt", "PrintBareQtSamePage", "(floor)");
    pair("10 MB paste, then Calculate", "PasteTenMegabytesThenCalculate", "bare QLineEdit",
         "PasteTenMegabytesBareLineEdit", "< 100000 us, < 100 MiB");
    std::printf("%-34s %10.0f MiB %-18s %10.0f MiB\n", "  its extra peak memory",
                c.counter("PasteTenMegabytesThenCalculate"), "bare QLineEdit",
                c.counter("PasteTenMegabytesBareLineEdit"));
}

} // namespace

namespace {

// Every benchmark, under the name it is reported by (the closing table finds the figures by it).
// Those with a baseline are also counted in instructions (bench/run.sh).
struct Registered {
    const char* name = nullptr;
    void (*function)(benchmark::State&) = nullptr;
    bool hasBaseline = false;
    bool once = false; // a single iteration a repetition
};
const Registered Benchmarks[] = {
    {"StartupZeltrop", StartupZeltrop, true},
    {"StartupBareQt", StartupBareQt, true},
    {"StartupBareQtSameWork", StartupBareQtSameWork, true},
    {"CalculateCalculation", CalculateCalculation},
    {"CalculateSameInput", CalculateSameInput},
    {"CalculateRejection", CalculateRejection},
    {"ModeSwitch<DipoleButton, QuarterButton>", ModeSwitch<DipoleButton, QuarterButton>},
    {"ModeSwitch<QuarterButton, DipoleButton>", ModeSwitch<QuarterButton, DipoleButton>},
    {"ModeSwitch<FeetOption, InchesOption>", ModeSwitch<FeetOption, InchesOption>},
    {"ModeSwitch<InchesOption, FeetOption>", ModeSwitch<InchesOption, FeetOption>},
    {"PrintSheet", PrintSheet, true},
    {"PrintEmptyPage", PrintEmptyPage, true},
    {"PrintBareQtSamePage", PrintBareQtSamePage, true},
    {"PasteTenMegabytesThenCalculate", PasteTenMegabytesThenCalculate, false, true},
    {"PasteTenMegabytesBareLineEdit", PasteTenMegabytesBareLineEdit, false, true},
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app::installProgram(app);
    toolkit::answerMessageBoxesWith([](const QString&, int, const QString&) { return toolkit::vbOK; });
    benchmark::AddCustomContext("pictures folder", QDir::currentPath().toStdString());
    for (const Registered& entry : Benchmarks) {
        auto* registered =
            benchmark::RegisterBenchmark(entry.name, entry.function)->Unit(benchmark::kMicrosecond);
        if (entry.once)
            registered->Iterations(1);
        registered->ComputeStatistics("min", minOf);
    }
    // For instruction counts (bench/run.sh runs these under callgrind): the benchmarks that have
    // a baseline, again as "Fixed/<name>", with exactly this many iterations and no estimating
    // runs, so that two counts with different iterations give the cost of one.
    if (const int fixed = qEnvironmentVariableIntValue("ZELTROP_BENCH_ITERATIONS"); fixed > 0)
        for (const Registered& entry : Benchmarks)
            if (entry.hasBaseline)
                benchmark::RegisterBenchmark((std::string("Fixed/") + entry.name).c_str(), entry.function)
                    ->Iterations(fixed)
                    ->Repetitions(1);
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    // Repetitions of all the benchmarks run shuffled together, so that a figure and its
    // baseline see the same spells of load on a shared machine.
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data(), interleaving.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    table(collector);
    benchmark::Shutdown();
    return 0;
}
