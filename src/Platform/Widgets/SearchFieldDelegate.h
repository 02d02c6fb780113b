#pragma once

#include <QString>

namespace ui {

class SearchField;

// Hears a SearchField's events; every operation has a default.
class SearchFieldDelegate
{
public:
    virtual ~SearchFieldDelegate() = default;
    virtual void searchDidBeginEditing(SearchField&) { }
    // Only edits of the user; setText() raises none.
    virtual void searchTextDidChange(SearchField&, const QString&) { }
    virtual void searchCancelButtonClicked(SearchField&) { }
    virtual void searchDidEndEditing(SearchField&) { }
};

} // namespace ui
