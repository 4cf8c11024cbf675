/*
 * Implements the high-score model: ten Entry rows of name and score text, shown as two columns,
 * with row 0 the best. load() replaces the rows from the file via parse(), and save() writes
 * serialize()'s output atomically. Every change (rename, insert, clear) resets or signals the
 * model and then saves. insert() appends the new result, ranks all rows with the stable exchange
 * sort, and cuts the list back to ten. The ranking compares scores through Val, so scores stay
 * text throughout.
 */
#include "highscoretable.h"

#include "core/lines.h"
#include "core/textfuncs.h"
#include "platform/storage.h"

#include <QDir>
#include <QFileInfo>

HighScoreTable::HighScoreTable(const QString &folder, QObject *parent)
    : QAbstractTableModel(parent), m_folder(folder), m_rows(Rows, Entry {u" "_qs, u"0"_qs})
{
}

QString HighScoreTable::filePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("quoteshighscores.plist"));
}

int HighScoreTable::rowCount(const QModelIndex &parent) const
{
    // Flat table: no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HighScoreTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant HighScoreTable::data(const QModelIndex &index, int role) const
{
    // Every valid cell is centred; roles other than display and edit get no value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const Entry &e = m_rows[index.row()];
    // Any column other than 0 is the score, since there are only two.
    return index.column() == 0 ? e.name : e.score;
}

bool HighScoreTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only names change this way; scores are fixed once entered.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || index.column() != 0)
        return false;
    const QString name = value.toString();
    // An unchanged name returns true without signalling or rewriting the file.
    if (m_rows[index.row()].name == name)
        return true;
    m_rows[index.row()].name = name;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // The result of save() does not alter the return value; a failure is reported through
    // saveFailed.
    save();
    return true;
}

QVariant HighScoreTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && (section == 0 || section == 1))
        return section == 0 ? tr("Name") : tr("Score");
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags HighScoreTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QList<HighScoreTable::Entry> HighScoreTable::parse(const QByteArray &bytes)
{
    // Starts with ten default rows, so the result always has exactly Rows entries however short
    // the input is.
    QList<Entry> rows(Rows);
    const QStringList lines = splitLines(bytes, Rows);
    for (int i = 0; i < Rows; ++i) {
        // Lines the input lacks become empty text, giving an empty name and score.
        const QString line = i < lines.size() ? lines[i] : QString();
        const qsizetype tab = line.indexOf(u'\t');
        // Without a tab the whole line is the name and the score is empty.
        if (tab < 0) {
            rows[i] = {line, QString()};
        } else {
            const qsizetype tab2 = line.indexOf(u'\t', tab + 1);
            // The score stops at a second tab; for "Ann\t120\tx", tab is 3 and tab2 is 7, so the
            // name is "Ann" and the score is mid(4, 3) = "120".
            rows[i] = {line.left(tab), line.mid(tab + 1, tab2 < 0 ? -1 : tab2 - tab - 1)};
        }
    }
    return rows;
}

QByteArray HighScoreTable::serialize(const QList<Entry> &rows)
{
    QByteArray out;
    // Writes exactly Rows lines, each name TAB score LF in UTF-8; rows must hold at least ten
    // entries.
    for (int i = 0; i < Rows; ++i)
        out += (rows[i].name + u'\t' + rows[i].score + u'\n').toUtf8();
    return guardLeadingMark(out);
}

void HighScoreTable::load()
{
    const QString path = filePath(m_folder);
    // A missing file becomes ten " "/"0" rows and is written at once, so the file exists
    // afterwards.
    if (!QFileInfo::exists(path)) {
        beginResetModel();
        m_rows = QList<Entry>(Rows, Entry {u" "_qs, u"0"_qs});
        endResetModel();
        save();
        return;
    }
    QByteArray bytes;
    readWholeFile(path, &bytes, nullptr, 1 << 20, true); // ten lines are plenty
    const QList<Entry> rows = parse(bytes);
    // The reset lets attached views drop their old rows before the list is replaced.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

bool HighScoreTable::save()
{
    QString why;
    if (saveFileAtomically(filePath(m_folder), serialize(m_rows), &why))
        return true;
    emit saveFailed(filePath(m_folder), why);
    return false;
}

bool HighScoreTable::qualifies(qint32 points) const
{
    // Strictly greater: with a tenth score of "150", 150 fails and 151 qualifies; zero or negative
    // points never do.
    return points > 0 && Val(m_rows[Rows - 1].score) < double(points);
}

void HighScoreTable::rank(QList<Entry> &rows)
{
    // Bubble passes run bottom to top and swap only when the upper score is lower. Equal scores
    // never trade places, and passes repeat until one makes no exchange.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (qsizetype j = rows.size() - 1; j >= 1; --j) {
            if (Val(rows[j - 1].score) < Val(rows[j].score)) {
                std::swap(rows[j - 1], rows[j]);
                exchanged = true;
            }
        }
    }
}

void HighScoreTable::insert(const QString &name, qint32 points)
{
    // Appended as an eleventh row, the new entry lands below any equal score, so a tie with the
    // tenth row is the one dropped.
    QList<Entry> rows = m_rows;
    rows.append({name, Str(points)});
    rank(rows);
    rows.resize(Rows);
    beginResetModel();
    m_rows = rows;
    endResetModel();
    save();
}

void HighScoreTable::clearScores()
{
    beginResetModel();
    for (Entry &e : m_rows)
        e = {QString(), u"0"_qs};
    endResetModel();
    save();
}
