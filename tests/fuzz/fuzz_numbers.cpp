// Fuzzes the number rules: the first byte picks a locale, the rest is the frequency text as
// UTF-16 code units (so NUL, lone surrogates and every script turn up). Beyond "no crash, no
// undefined behaviour", it checks what must always hold: the same text gives the same answer,
// an accepted text gives lengths with exactly three decimals, formatting is idempotent.

#include "numbers/numbers.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const std::array<QLocale, 10>& locales() {
    static const std::array<QLocale, 10> all{QLocale::c(),
                                             QLocale(QStringLiteral("en_US")),
                                             QLocale(QStringLiteral("de_DE")),
                                             QLocale(QStringLiteral("fr_FR")),
                                             QLocale(QStringLiteral("ar_EG")),
                                             QLocale(QStringLiteral("hi_IN")),
                                             QLocale(QStringLiteral("fa_IR")),
                                             QLocale(QStringLiteral("ru_RU")),
                                             QLocale(QStringLiteral("zh_CN")),
                                             QLocale(QStringLiteral("bn_BD"))};
    return all;
}

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool hasThreeDecimals(const QString& formatted, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    const qsizetype at = formatted.lastIndexOf(separator);
    return at >= 0 && formatted.size() - at - separator.size() == 3;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QLocale& locale = locales()[data[0] % locales().size()];
    QString text(static_cast<qsizetype>((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, static_cast<std::size_t>(text.size()) * 2);

    const bool rejected = numbers::isRejectedFrequency(text, u"0", locale);
    require(numbers::isRejectedFrequency(text, u"0", locale) == rejected);
    for (const qint16 unit : {qint16(1), qint16(12)})
        for (const qint16 wave : {qint16(1), qint16(2)})
            for (const bool radials : {false, true}) {
                const auto length = numbers::lengthText(text, unit, wave, radials, locale);
                require(numbers::lengthText(text, unit, wave, radials, locale) == length);
                if (rejected || !length)
                    continue;
                const QString formatted = numbers::formatLength(*length, locale);
                require(hasThreeDecimals(formatted, locale));
                require(numbers::formatLength(formatted, locale) == formatted);
            }

    const QString once = numbers::formatLength(text, locale);
    require(numbers::formatLength(once, locale) == once);

    if (size >= 9) {
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        if (std::isfinite(value) && std::fabs(value) < 1e300) {
            const double rounded = numbers::Round(value, 3);
            require(std::isfinite(rounded));
            require(std::fabs(rounded - value) <= 0.0005 * (1 + 1e-12) + std::fabs(value) * 1e-15);
            require(numbers::Round(rounded, 3) == rounded);
        }
    }
    return 0;
}
