#pragma once
// A failure the toolkit can name but does not word. The toolkit knows nothing of the product, so
// it cannot say "the cutting sheet"; what it knows is which reason it is (an enum of the part of
// the toolkit that failed) and the names and figures that go with it: a printer, a file, a
// folder, a variable, a count, the other side's own message. The program catches it and words
// each reason as one whole sentence of its own, its product named in it, each name standing as
// a placeholder of that sentence. So every text a translator sees is a whole sentence, and no
// translated fragment is filled into another.
//
//     try {
//         toolkit::PrintForm(form, fileName);
//     } catch (const toolkit::Reasoned<toolkit::PrintReason>& reason) {
//         throw toolkit::Failure(notPrinted(reason)); // a switch over reason.kind()
//     }
//
// where each case reads
//
//     //: %1 is the printer's name; %2 the print server's own words in brackets, or nothing
//     return reason.fill(QCoreApplication::translate("sheet", "The … \"%1\" is paused%2; …."));
//
// and a counted reason passes count() to translate() for its %n.

#include "toolkit/failure.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace toolkit {

// `sentence` with each %1 … %99 replaced by the name of that number, in one pass: a name that
// itself holds "%1" stays as it is. A placeholder with no name stays too.
QString fillNames(const QString& sentence, const QStringList& names);

template <typename Kind> class Reasoned : public Failure {
public:
    // `names` in the order of the placeholders the reason's sentence gives them (%1, %2, …), as
    // each Kind documents; `count`, for a reason that counts, fills its %n.
    explicit Reasoned(Kind kind, QStringList names = {}, int count = -1)
        : Failure(untold(kind, names)), kind_(kind), names_(std::move(names)), count_(count) {}

    Kind kind() const noexcept { return kind_; }
    const QStringList& names() const noexcept { return names_; }
    int count() const noexcept { return count_; }
    // The program's sentence for this reason with its names filled in.
    QString fill(const QString& sentence) const { return fillNames(sentence, names_); }

private:
    // What message() says where no program worded it: for a developer, never for the user.
    static QString untold(Kind kind, const QStringList& names) {
        return QStringLiteral("reason %1 (%2)")
            .arg(static_cast<int>(kind))
            .arg(names.join(QStringLiteral(", ")));
    }

    Kind kind_;
    QStringList names_;
    int count_;
};

} // namespace toolkit
