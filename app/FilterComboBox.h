#pragma once

#include <QComboBox>

#include <string>
#include <utility>
#include <vector>

class TFileListBox;

// A choice of file types bound to a file list: choosing one gives the list its patterns as the
// mask and reads the list afresh.
class TFilterComboBox : public QComboBox {
    Q_OBJECT

public:
    // Pairs of the text shown and its ";"-separated patterns, in the order shown.
    using Filters = std::vector<std::pair<QString, std::string>>;

    explicit TFilterComboBox(QWidget* parent = nullptr);

    void SetFilters(const Filters& filters);
    void SetFileList(TFileListBox* fileList);

    // The patterns of the chosen filter.
    std::string Mask() const;

private:
    void ApplyFilter();

    Filters filters_;
    TFileListBox* fileList_ = nullptr;
};
