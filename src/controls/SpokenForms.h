#pragma once

#include <QString>
#include <functional>

class QObject;

// How the texts of a control are spoken, where the voice would blur them
// (a chord "IV" read as a word): a control given a speller reports, beside
// each caption or cell it shows, the spoken form the speller makes of it.
// The speller is dropped when the control goes.
namespace SpokenForms {
using Speller = std::function<QString(const QString&)>;

void set(QObject* control, Speller speller);
// The spoken form of a text shown by the control; empty when the control
// has no speller, the text is blank or it is spoken as it stands.
QString of(const QObject* control, const QString& shown);
}
