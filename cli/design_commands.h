#pragma once
// "stampora-batch describe" and "make-template": a design as JSON and back.

#include <QStringList>

namespace stampora {

int DescribeCommand(const QStringList& arguments);
int MakeTemplateCommand(const QStringList& arguments);

}  // namespace stampora
