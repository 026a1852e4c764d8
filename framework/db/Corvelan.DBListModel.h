#pragma once

#include "Corvelan.DBCustomModel.h"

#include <memory>

// A database model over one list query that stays open for the model's life: read
// row by row, and searched by free text. Until the first search the rows come in
// the database's order; a search adds the model's ordering, and Refresh keeps it.
class TDBListModel : public TDBCustomModel {
public:
    TDBListModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                 const QStringList& AListSQL);
    ~TDBListModel() override;

    // Reopens the list as the last search left it, at its first row.
    virtual void Refresh();
    void Next();
    bool Eof() const { return FEOF; }
    // The list held no row when it was last opened.
    bool TableIsEmpty() const { return FEmpty; }
    // Runs the free-text search over the list; always true.
    bool ExecuteSearch(const QString& AText);
    const QString& SearchText() const { return FSearchText; }

protected:
    TQuery& List() const { return *FList; }
    void OpenList();
    // Binds the parameters of the filter text, if any.
    virtual void BindFilter(TQuery& AList) const { Q_UNUSED(AList); }

private:
    std::unique_ptr<TQuery> FList;
    QString FSearchText;
    bool FEOF = true;
    bool FEmpty = true;
};
