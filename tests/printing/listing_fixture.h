// A fresh program for each listing test, and the listing's lines without their footers.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "core/ladder_program.h"
#include "printing/listing_page.h"
#include "shell/decimal_separator.h"
#include "support/ladder_builder.h"
#include "support/qt_print.h"

class ListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearLadderData();
        gstrProgramPath.clear();
        gstrDecimalSep = u'.';
    }
    void TearDown() override {
        ClearLadderData();
        gstrDecimalSep = u'.';
    }

    // Every printed line of every page, in order, footers included.
    static QStringList AllLines(const ListingPage& listing) {
        QStringList lines;
        for (const ListingPageLines& page : listing.Pages()) {
            for (const ListingLine& line : page) lines << line.text;
        }
        return lines;
    }
    // The lines that are neither empty nor part of a footer, which begins with the only indented line.
    static QStringList Printed(const ListingPage& listing) {
        QStringList lines;
        for (const ListingPageLines& page : listing.Pages()) {
            for (const ListingLine& line : page) {
                if (line.indented) break;
                if (!line.text.isEmpty()) lines << line.text;
            }
        }
        return lines;
    }
};
