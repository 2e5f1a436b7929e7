# One function for each kind of target. A target is made of the sources in its folder, so adding a file needs no edit.

# A precompiled header that several targets share.
function(zorsoft_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(ZORSOFT_CORE_HEADERS
    <algorithm> <array> <chrono> <functional> <memory> <optional> <span> <string> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QObject> <QString> <QStringList>)
set(ZORSOFT_WIDGET_HEADERS ${ZORSOFT_CORE_HEADERS}
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QKeyEvent>
    <QLabel> <QLineEdit> <QMainWindow> <QPainter> <QPushButton> <QTableWidget>)
zorsoft_precompiled(precompiled_core HEADERS ${ZORSOFT_CORE_HEADERS} LINKS Qt6::Core)
zorsoft_precompiled(precompiled_widgets HEADERS ${ZORSOFT_WIDGET_HEADERS} LINKS Qt6::Widgets)

function(zorsoft_folder_library name precompiled)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
endfunction()

# zorsoft_rules(name libraries...): the files at the top of a folder of src/, which know no widget.
function(zorsoft_rules name)
    zorsoft_folder_library(${name} precompiled_core Qt6::Core ${ARGN})
endfunction()

# zorsoft_windows(name libraries...): a folder of windows.
function(zorsoft_windows name)
    zorsoft_folder_library(${name} precompiled_widgets Qt6::Widgets ${ARGN})
endfunction()
