// Loading, saving, sorting and freeing a library of 1,000,000 quotes, each
// beside the floor of the same work done as plainly as possible.
#include "library/quoteformat.h"
#include "library/quotelibrary.h"
#include "library/quotetable.h"

#include "benchutil.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <malloc.h>
#include <unistd.h>

// Builds the library file in memory, one quote per line: a first name, a last name and a number up
// to 99999, separated by spaces, then a tab, the words, and ".\n". The fixed seed 42 gives the
// same bytes on every run, so results from different runs can be compared.
static QByteArray makeLibrary(int rows)
{
    // Each table holds 20 entries, matching the bounded(20) calls below; the accented names are
    // stored as the source file's bytes.
    static const char *first[] = {"Ada",   "Bruno", "Chloé",   "Dmitri", "Elena", "Farid", "Grace",
                                  "Hiro",  "Inès",  "Jonas",   "Kwame",  "Léa",   "Mateo", "Nadia",
                                  "Oskar", "Priya", "Quentin", "Rosa",   "Søren", "Tariq"};
    static const char *last[]
        = {"Abbott", "Brontë",  "Castillo", "Dubois",   "Eriksen",   "Fischer", "García",
           "Hughes", "Ivanova", "Jensen",   "Kowalski", "Lindqvist", "Moreau",  "Nakamura",
           "Okafor", "Petrov",  "Quinn",    "Rossi",    "Schulz",    "Tanaka"};
    static const char *words[]
        = {"time",  "river",   "light",   "never", "courage", "wisdom", "the",
           "of",    "and",     "a",       "is",    "heart",   "world",  "stone",
           "every", "morning", "silence", "great", "small",   "begins"};
    QRandomGenerator rng(42);
    QByteArray out;
    // 72 bytes a line is only a size estimate for the reserve; if the lines run longer, the array
    // simply grows.
    out.reserve(qsizetype(rows) * 72);
    for (int i = 0; i < rows; ++i) {
        out += first[rng.bounded(20)];
        out += ' ';
        out += last[rng.bounded(20)];
        out += ' ';
        out += QByteArray::number(rng.bounded(100000));
        out += '\t';
        // bounded(5) gives 0 to 4, so each quote has 7 to 11 words, separated by single spaces
        // with none after the tab.
        const int n = 7 + int(rng.bounded(5));
        for (int w = 0; w < n; ++w) {
            if (w)
                out += ' ';
            out += words[rng.bounded(20)];
        }
        out += ".\n";
    }
    return out;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = 1000000;
    QTemporaryDir dir;
    // The file goes to the path QuoteLibrary itself uses for this folder, so the load calls below
    // read exactly these bytes.
    const QString path = QuoteLibrary::filePath(dir.path());
    const QByteArray bytes = makeLibrary(rows);
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    std::printf("library: %d rows, %.1f MB, %.1f bytes a line\n\n", rows, bytes.size() / 1e6,
                double(bytes.size()) / rows);
    const int runs = 5;

    // Load.
    const double loadFloor = medianMs(runs, nullptr, [&] {
        // The load floor reads the whole file and counts newlines with memchr; it aborts unless it
        // finds exactly one line per row, which also checks that the file was written completely.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        qsizetype lines = 0;
        const char *p = all.constData(), *end = p + all.size();
        while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))))) {
            ++lines;
            ++p;
        }
        if (lines != rows)
            std::abort();
    });
    QuoteTable table;
    // The untimed setup empties the table, so every timed load starts from an empty table rather
    // than one that already holds the rows.
    const double load = medianMs(
        runs, [&] { table.clearRows(); }, [&] { QuoteLibrary::load(dir.path(), table); });
    report("load", load, loadFloor, 3.0);

    // Memory held by the loaded table, and freeing it.
    table.clearRows();
    // malloc_trim(0) returns freed heap to the system before the first reading, so `held` counts
    // only what this load adds and not pages left over from earlier loads.
    malloc_trim(0);
    const qint64 before = residentBytes();
    QuoteLibrary::load(dir.path(), table);
    const qint64 held = residentBytes() - before;
    // The goal allows the table at most twice the file's size: a 70 MB file may take up to 140 MB
    // resident.
    std::printf("%-22s %9.1f MB   file  %9.1f MB   ratio %5.2f   goal <= 2.00  %s\n",
                "memory of the table", held / 1e6, bytes.size() / 1e6, double(held) / bytes.size(),
                double(held) / bytes.size() <= 2.0 ? "met" : "MISSED");
    // Each run first reloads the table untimed, so every timed clearRows has a full table to free.
    // The result is judged against the load floor, with a goal of 0.3.
    const double freeing = medianMs(
        runs, [&] { QuoteLibrary::load(dir.path(), table); }, [&] { table.clearRows(); });
    report("free", freeing, loadFloor, 0.3);

    // Save.
    QuoteLibrary::load(dir.path(), table);
    const QString floorPath = dir.filePath(QStringLiteral("floor.txt"));
    // The save floor writes the same bytes to a separate file and fsyncs it, so its time includes
    // reaching the disk.
    const double saveFloor = medianMs(runs, nullptr, [&] {
        QFile f(floorPath);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.flush();
        ::fsync(f.handle());
    });
    const double save = medianMs(runs, nullptr, [&] { QuoteLibrary::save(dir.path(), table); });
    report("save", save, saveFloor, 2.0);

    // Sort by author.
    std::vector<QString> authors;
    // The authors are copied out once, outside the timing, so the floor times only a copy of the
    // list and a case-insensitive stable sort.
    authors.reserve(rows);
    for (int i = 0; i < rows; ++i)
        authors.push_back(table.author(i));
    const double sortFloor = medianMs(3, nullptr, [&] {
        std::vector<QString> copy = authors;
        std::stable_sort(copy.begin(), copy.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    });
    const double sort = medianMs(
        3, [&] { QuoteLibrary::load(dir.path(), table); }, [&] { table.sortByColumn(0); });
    report("sort by author", sort, sortFloor, 0.7);
    return 0;
}
