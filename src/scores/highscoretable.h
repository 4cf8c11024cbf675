#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The ten best results: rows of (name, score), both texts, row 0 the best.
// Stored in "quoteshighscores.plist" in the preferences folder as ten lines
// of name TAB score; every change is saved at once.
class HighScoreTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Entry
    {
        QString name;
        QString score;
        friend bool operator==(const Entry &, const Entry &) = default;
    };
    static constexpr int Rows = 10;

    explicit HighScoreTable(const QString &folder, QObject *parent = nullptr);

    static QString filePath(const QString &folder);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Renaming a row (column 0) saves the table.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Reads the file, creating it with ten entries of " " and "0" first when
    // it is missing. Missing lines read as empty entries; lines past the
    // tenth are ignored.
    void load();
    // Writes rows 0 to 9. Returns false (and emits saveFailed) when the file
    // could not be replaced; the old file is then left as it was.
    bool save();

    // Whether a finished test's points enter the table: more than 0 and more
    // than the tenth row's score.
    bool qualifies(qint32 points) const;
    // Adds a result: the entry goes below every entry whose score is not
    // lower, the eleventh row is dropped, and the table is saved.
    void insert(const QString &name, qint32 points);
    // Every row becomes an empty name with score "0"; then saves.
    void clearScores();

    const QList<Entry> &entries() const { return m_rows; }

    // The ten rows a stored file gives, and the file that ten rows give.
    static QList<Entry> parse(const QByteArray &bytes);
    static QByteArray serialize(const QList<Entry> &rows);

    // Orders the rows by score, highest first, keeping the order of equal
    // scores (the game's own exchange sort).
    static void rank(QList<Entry> &rows);

signals:
    void saveFailed(const QString &path, const QString &reason);

private:
    QString m_folder;
    QList<Entry> m_rows;
};
