// Saving a library under faults: killed, out of space, over a file-size
// limit, in a folder it may not write. The old file survives byte for byte,
// or the new one is there whole.
#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "platform/storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // Gives a marker instead of empty bytes when the file cannot be opened, so a missing file
    // never compares equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static void writeOldLibrary(const QString &path)
{
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A small known library, so a test can check that a failed save left it byte for byte.
    old.write("old\tlibrary\n");
}

static QString helper()
{
    // save_helper is looked up beside the test binary.
    return QCoreApplication::applicationDirPath() + u"/save_helper"_qs;
}

// The bytes save_helper writes for `rows` rows of library A (or B).
static QByteArray expected(const QString &scratch, int rows, const char *variant)
{
    // Each variant gets its own subfolder, and the helper runs there once with the given row
    // count; for variant A the saved bytes are returned as the reference.
    QDir(scratch).mkpath(QString::fromLatin1(variant));
    const QString dir = scratch + u'/' + QString::fromLatin1(variant);
    QProcess p;
    p.start(helper(), {u"once"_qs, dir, QString::number(rows)});
    // Waits up to 60 seconds for the helper to finish its save.
    p.waitForFinished(60000);
    if (QByteArray(variant) == "A")
        return fileBytes(QuoteLibrary::filePath(dir));
    return {};
}

class TestSaveFaults : public QObject
{
    Q_OBJECT
private slots:
    void killedWhileSaving();
    void fileSizeLimit();
    void fullDisk();
    void folderNotWritable();
};

void TestSaveFaults::killedWhileSaving()
{
    constexpr int rows = 1000000;
    QTemporaryDir dir, scratch;
    // The two libraries the victim writes in turn.
    const QByteArray a = expected(scratch.path(), rows, "A");
    // Over 50 MB, so a save lasts long enough that a kill at a random moment is likely to land in
    // the middle of a write.
    QVERIFY(a.size() > 50'000'000);
    QByteArray b = a;
    // The bytes expected for library B are A's bytes with the two markers naming the library
    // changed from A to B.
    b.replace(" A\t", " B\t").replace("library A,", "library B,");
    const QByteArray hashA = QCryptographicHash::hash(a, QCryptographicHash::Sha1);
    const QByteArray hashB = QCryptographicHash::hash(b, QCryptographicHash::Sha1);
    const QString path = QuoteLibrary::filePath(dir.path());

    // A fixed seed repeats the same kill delays on every run.
    QRandomGenerator random(2026);
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess victim;
        victim.start(helper(), {u"loop"_qs, dir.path(), QString::number(rows)});
        QVERIFY(victim.waitForReadyRead(120000)); // "ready": it has saved twice
        // Waits 0 to 399 ms so the kill lands at a different point of a save in each round.
        QThread::msleep(random.bounded(400));
        ::kill(pid_t(victim.processId()), SIGKILL);
        victim.waitForFinished();
        const QByteArray hash = QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1);
        // Any other content, such as a partly written file, matches neither hash.
        QVERIFY2(hash == hashA || hash == hashB, "the library file was torn");
        (hash == hashA ? sawA : sawB) += 1;
    }
    // Each of the 12 rounds adds to exactly one of the two counters.
    QVERIFY(sawA + sawB == 12);
}

void TestSaveFaults::fileSizeLimit()
{
    QTemporaryDir dir;
    const QString path = QuoteLibrary::filePath(dir.path());
    writeOldLibrary(path);
    // fork confines the size limit and the ignored signal to the child, so the test process keeps
    // writing freely.
    const pid_t child = fork();
    if (child == 0) {
        // A limit of 64 KiB on any file this process writes.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QuoteTable table;
        QuoteStore s;
        // 20000 rows of more than 30 characters each go far beyond the 64 KiB limit.
        for (int i = 0; i < 20000; ++i)
            s.append(u"Author"_qs, u"A quote that fills the file"_qs);
        table.replaceAll(s);
        ::_exit(QuoteLibrary::save(dir.path(), table) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1); // the save said it failed
    QCOMPARE(fileBytes(path), QByteArray("old\tlibrary\n"));
}

void TestSaveFaults::fullDisk()
{
    if (QStandardPaths::findExecutable(u"unshare"_qs).isEmpty())
        QSKIP("unshare is not available");
    QTemporaryDir dir;
    // A 256 KiB file system holding a small library, then a save of a
    // larger one into it.
    const QString script = uR"(set -e
d=%1
mount -t tmpfs -o size=256k none "$d"
printf 'old\tlibrary\n' > "$d/quotemaintenance.txt"
if %2 once "$d" 100000 > /dev/null; then echo "saved"; else echo "refused"; fi
cat "$d/quotemaintenance.txt"
ls "$d")"_qs.arg(dir.path(), helper());
    QProcess p;
    // unshare -Urm gives the script its own user and mount namespace, in which it can mount a
    // tmpfs that only it sees.
    p.start(u"unshare"_qs, {u"-Urm"_qs, u"sh"_qs, u"-c"_qs, script});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // With set -e, a failed mount stops the script before it prints anything, which means the
    // namespace could not be made rather than that save misbehaved.
    if (p.exitCode() != 0 && out.isEmpty())
        QSKIP(qPrintable(u"no mount namespace here: "_qs
                         + QString::fromUtf8(p.readAllStandardError())));
    QCOMPARE(out, u"refused\nold\tlibrary\nquotemaintenance.txt\n"_qs); // no temporary file left
}

void TestSaveFaults::folderNotWritable()
{
    QTemporaryDir dir;
    const QString path = QuoteLibrary::filePath(dir.path());
    writeOldLibrary(path);
    // Removes write permission for everyone, so nothing new, temporary files included, can be
    // created in the folder.
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                              | QFile::ReadGroup | QFile::ExeGroup);
    QProcess p;
    if (geteuid() == 0) {
        // Root ignores permissions: save as an unprivileged user instead.
        if (QStandardPaths::findExecutable(u"setpriv"_qs).isEmpty())
            QSKIP("setpriv is not available");
        p.start(u"setpriv"_qs,
                {u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs, helper(),
                 u"once"_qs, dir.path(), u"10"_qs});
    } else {
        p.start(helper(), {u"once"_qs, dir.path(), u"10"_qs});
    }
    QVERIFY(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    if (geteuid() == 0 && out.isEmpty())
        QSKIP("could not run as an unprivileged user here");
    QCOMPARE(p.exitCode(), 1);
    // The helper has to print some result other than saved.
    QVERIFY(!out.trimmed().isEmpty() && out.trimmed() != "saved");
    // Write permission comes back before the check so that QTemporaryDir can remove the folder
    // afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fileBytes(path), QByteArray("old\tlibrary\n"));
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
