// Start-up of Quillora beside a bare Qt window, and quitting with a large
// library beside writing its file. Run under a display (xvfb-run).
#include "benchutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// mappedMs stays 0 when no "mapped" line arrives, and quitMs stays -1 when no "quit" line does.
struct Result
{
    double mappedMs = 0;
    double peakMiB = 0;
    double quitMs = -1;
};

// Starts a program, times it to its "mapped" line, and takes its peak memory.
static Result runOnce(const std::string &program, const char *arg, const QString &configHome)
{
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    // The timer starts before fork, so the measured time includes the fork, the exec and the
    // program's start-up.
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, stdout goes into the pipe and XDG_CONFIG_HOME points at the chosen folder,
        // so the program reads its settings from there. If execl fails, _exit(127) ends the child
        // without printing "mapped".
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        setenv("XDG_CONFIG_HOME", configHome.toLocal8Bit().constData(), 1);
        execl(program.c_str(), program.c_str(), arg, static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent closes its copy of the write end, so read returns 0 once the child exits instead
    // of blocking forever.
    close(out[1]);
    Result r;
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        text.append(buf, size_t(n));
        // The whole text gathered so far is searched, so a "mapped\n" split across two reads is
        // still found; the time is taken only at the first find.
        if (r.mappedMs == 0 && text.find("mapped\n") != std::string::npos)
            r.mappedMs = double(timer.nsecsElapsed()) / 1e6;
    }
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    // wait4 reports ru_maxrss in kilobytes on Linux, so dividing by 1024 gives MiB.
    r.peakMiB = double(usage.ru_maxrss) / 1024.0;
    // The number is parsed from just after the 5 characters of "quit ": "quit 12.34" gives 12.34.
    const size_t q = text.find("quit ");
    if (q != std::string::npos)
        r.quitMs = std::atof(text.c_str() + q + 5);
    return r;
}

// Each field gets its own median, so the three values may come from different runs. With 11 runs,
// each is the 6th smallest, v[5].
static Result median(const std::string &program, const char *arg, const QString &home, int runs)
{
    std::vector<Result> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(runOnce(program, arg, home));
    auto mid = [&](auto field) {
        std::vector<double> v;
        for (const Result &r : all)
            v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Result::mappedMs), mid(&Result::peakMiB), mid(&Result::quitMs)};
}

static QByteArray makeLibrary(int rows)
{
    QByteArray out;
    out.reserve(qsizetype(rows) * 70);
    // Author numbers repeat every 50000 rows, so each author has 20 quotes; each line is roughly
    // 70 bytes.
    for (int i = 0; i < rows; ++i)
        out += "Author number " + QByteArray::number(i % 50000)
            + "\tA quotation of some length, about seventy bytes, row " + QByteArray::number(i)
            + ".\n";
    return out;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::string dir = QCoreApplication::applicationDirPath().toStdString();
    const int runs = 11;

    // The empty folder gives the program its default library. The other gets a 1,000,000-row
    // library file where the program looks for it under its config folder.
    QTemporaryDir emptyHome, bigHome;
    const Result bare = median(dir + "/bare_window", "", emptyHome.path(), runs);
    const Result small = median(dir + "/startup_probe", "", emptyHome.path(), runs);

    QDir(bigHome.path()).mkpath(QStringLiteral("Quillora"));
    const QString libPath = bigHome.path() + QStringLiteral("/Quillora/quotemaintenance.txt");
    const QByteArray lib = makeLibrary(1000000);
    // The write floor writes the same bytes to the library path and fsyncs them, which is the cost
    // quitting is compared with.
    const double writeFloor = medianMs(5, nullptr, [&] {
        QFile f(libPath);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(lib);
        f.flush();
        ::fsync(f.handle());
    });
    const Result big = median(dir + "/startup_probe", "", bigHome.path(), runs);
    // Only 5 runs with "quit", which closes the main window and prints "quit" followed by the
    // milliseconds it took.
    const Result bigQuit = median(dir + "/startup_probe", "quit", bigHome.path(), 5);

    std::printf("bare window:          mapped %7.1f ms, peak %6.1f MiB\n", bare.mappedMs,
                bare.peakMiB);
    std::printf("default library:      mapped %7.1f ms, peak %6.1f MiB\n", small.mappedMs,
                small.peakMiB);
    std::printf("1,000,000 rows:       mapped %7.1f ms, peak %6.1f MiB\n\n", big.mappedMs,
                big.peakMiB);
    // Start-up is judged against the bare window: at most 1.25 times with the default library and
    // 6 times with 1,000,000 rows; peak memory may be at most 1.5 times.
    report("start, default", small.mappedMs, bare.mappedMs, 1.25);
    report("memory, default", small.peakMiB, bare.peakMiB, 1.5, "MiB");
    report("start, 1M rows", big.mappedMs, bare.mappedMs, 6.0);
    report("quit, 1M rows", bigQuit.quitMs, writeFloor, 2.0);
    return 0;
}
