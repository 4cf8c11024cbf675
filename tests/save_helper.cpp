// A separate process that saves quote libraries, for the tests that kill it
// or starve it while it writes.
//   save_helper loop DIR ROWS   save two different libraries in turn, forever
//   save_helper once DIR ROWS   save one library; exit 0 when saved, 1 if not
#include "library/quotelibrary.h"
#include "library/quotetable.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

static QuoteStore library(int rows, char variant)
{
    QuoteStore s;
    s.reserve(rows);
    for (int i = 0; i < rows; ++i)
        s.append(QStringLiteral("Author %1 %2").arg(i).arg(QLatin1Char(variant)),
                 QStringLiteral("Quote number %1 of library %2, long enough to be real.")
                     .arg(i)
                     .arg(QLatin1Char(variant)));
    return s;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const int rows = std::atoi(argv[3]);
    QuoteTable a, b;
    a.replaceAll(library(rows, 'A'));
    if (std::strcmp(argv[1], "once") == 0) {
        QString why;
        const bool ok = QuoteLibrary::save(dir, a, &why);
        std::printf("%s\n", ok ? "saved" : qPrintable(why));
        return ok ? 0 : 1;
    }
    b.replaceAll(library(rows, 'B'));
    for (long n = 0;; ++n) {
        QuoteLibrary::save(dir, n % 2 ? b : a);
        if (n == 1) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
