// In-process benchmarks: start-up, each command, printing and a 10 MB paste, each beside the
// bare-Qt floor it is measured against where there is one. Run offscreen, in the pictures
// folder (bench/run.sh does both). At the end a table gives each median, its baseline and the
// ratio.

#include "app/msgbox.h"
#include "app/picture.h"
#include "app/printing.h"
#include "app/toolkit.h"
#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <sys/resource.h>

using calculator::Form1;
using sheet::Form2;

namespace {

// A started calculator window and its sheet, freed at the end.
struct Started {
    Started() {
        form = std::make_unique<Form1>(QLocale::c());
        form->Form_Load();
    }
    ~Started() {
        form.reset();
        if (Form2::exists())
            delete &Form2::instance();
    }
    std::unique_ptr<Form1> form;
};

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A picture load skips the decode when the file holds the same bytes as the last picture
// decoded; reading another picture first makes each start decode its diagram, as a real one does.
void forgetTheDiagram(benchmark::State& state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(tk::readPicture(QStringLiteral("veedipl2.gif")).constBits());
    state.ResumeTiming();
}

void StartupZeltrop(benchmark::State& state) {
    for (auto _ : state) {
        forgetTheDiagram(state);
        Started started;
        QImage window = started.form->grab().toImage();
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

void press(Form1& form, const char* name) {
    form.control<QAbstractButton>(QString::fromLatin1(name)).click();
}

void CalculateCalculation(benchmark::State& state) {
    Started s;
    s.form->textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
    for (auto _ : state) {
        s.form->LastInput = QStringLiteral("-4");
        press(*s.form, "Command1");
    }
}

void CalculateSameInput(benchmark::State& state) {
    Started s;
    for (auto _ : state) {
        state.PauseTiming();
        s.form->textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
        s.form->LastInput = QStringLiteral("146.52");
        state.ResumeTiming();
        press(*s.form, "Command1");
    }
}

void CalculateRejection(benchmark::State& state) {
    Started s;
    for (auto _ : state) {
        state.PauseTiming();
        s.form->textBox(QStringLiteral("Text1")).setText(QStringLiteral("abc"));
        state.ResumeTiming();
        press(*s.form, "Command1"); // the message box is answered at once
    }
}

// Each press follows a press of another button, so that it decodes its diagram (pressing the
// same type button twice decodes nothing the second time).
template <const char* Button, const char* Before> void ModeSwitch(benchmark::State& state) {
    Started s;
    for (auto _ : state) {
        state.PauseTiming();
        press(*s.form, Before);
        state.ResumeTiming();
        press(*s.form, Button);
    }
}
constexpr char DipoleButton[] = "Dipole";
constexpr char QuarterButton[] = "Quarter";
constexpr char FeetOption[] = "Option1";
constexpr char InchesOption[] = "Option2";

std::unique_ptr<QPdfWriter> pdfPage(const QString& file) {
    auto pdf = std::make_unique<QPdfWriter>(file);
    pdf->setResolution(tk::PrintResolution);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

void PrintSheet(benchmark::State& state) {
    Started s;
    s.form->textBox(QStringLiteral("Text1")).setText(QStringLiteral("146.52"));
    press(*s.form, "Command1");
    QTemporaryDir dir;
    for (auto _ : state) {
        auto pdf = pdfPage(dir.filePath(QStringLiteral("sheet.pdf")));
        tk::PrintForm(Form2::instance(), *pdf);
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

void PasteTenMegabytesThenCalculate(benchmark::State& state) {
    const QString paste(10 * 1024 * 1024, u'7');
    long extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Started s;
        const long before = peakKiB();
        state.ResumeTiming();
        s.form->textBox(QStringLiteral("Text1")).setText(paste);
        press(*s.form, "Command1");
        state.PauseTiming();
        extra = std::max(extra, peakKiB() - before);
        state.ResumeTiming();
    }
    state.counters["extra_peak_MiB"] = static_cast<double>(extra) / 1024.0;
}

// Keeps the medians for the closing table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // seconds
};

void table(const Collector& c) {
    auto us = [&](const char* name) {
        const auto it = c.medians.find(name);
        return it == c.medians.end() ? -1.0 : it->second * 1e6;
    };
    std::printf("\n%-34s %12s  %-18s %12s %7s  %s\n", "figure", "median", "baseline", "median", "ratio",
                "target");
    auto pair = [&](const char* label, const char* name, const char* baseLabel, const char* base,
                    const char* target) {
        const double a = us(name), b = us(base);
        std::printf("%-34s %10.1f us  %-18s %10.1f us %7.2f  %s\n", label, a, baseLabel, b,
                    b > 0 ? a / b : 0.0, target);
    };
    auto alone = [&](const char* label, const char* name, const char* target) {
        std::printf("%-34s %10.1f us  %-18s %12s %7s  %s\n", label, us(name), "-", "-", "-", target);
    };
    pair("start-up, both windows painted", "StartupZeltrop", "bare QWidget+labels", "StartupBareQt",
         "ratio <= 1.3");
    alone("Calculate, calculation", "CalculateCalculation", "< 50 us");
    alone("Calculate, same input", "CalculateSameInput", "< 50 us");
    alone("Calculate, rejection", "CalculateRejection", "< 50 us");
    alone("Dipole (two picture reads)", "ModeSwitch<DipoleButton, QuarterButton>", "< 5000 us");
    alone("Quarter Wave (two picture reads)", "ModeSwitch<QuarterButton, DipoleButton>", "< 5000 us");
    alone("Calculate in Feet", "ModeSwitch<FeetOption, InchesOption>", "-");
    alone("Calculate in Inches", "ModeSwitch<InchesOption, FeetOption>", "-");
    pair("print rendering, 1200 dpi PDF", "PrintSheet", "empty page", "PrintEmptyPage", "ratio <= 2");
    alone("10 MB paste, then Calculate", "PasteTenMegabytesThenCalculate", "< 100000 us, < 100 MiB");
}

} // namespace

BENCHMARK(StartupZeltrop)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupBareQt)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculateCalculation)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculateSameInput)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculateRejection)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ModeSwitch, DipoleButton, QuarterButton)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ModeSwitch, QuarterButton, DipoleButton)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ModeSwitch, FeetOption, InchesOption)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(ModeSwitch, InchesOption, FeetOption)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrintSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrintEmptyPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(PasteTenMegabytesThenCalculate)->Unit(benchmark::kMicrosecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    tk::installToolkit(app);
    tk::answerMessageBoxesWith([](const QString&, int, const QString&) { return tk::vbOK; });
    benchmark::AddCustomContext("pictures folder", QDir::currentPath().toStdString());
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    table(collector);
    benchmark::Shutdown();
    return 0;
}
