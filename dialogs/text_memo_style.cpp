/*
 * Applies a text block's look to a memo: a font built from the family name at the display size
 * with its bold, italic and underline flags, text and background colours through a style sheet,
 * and a default alignment that also decides wrapping and scroll bars.
 */
#include "dialogs/text_memo_style.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace stampora {
namespace {

QString CssColour(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)).name(); }

// Centre wins over right; both flags off gives left.
Qt::Alignment AlignmentOf(const TextBlock& look) {
  if (look.AlignCenter) return Qt::AlignHCenter;
  if (look.AlignRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

}  // namespace

void StyleMemo(QPlainTextEdit& memo, const TextBlock& look, const std::string& fontName, int displaySize) {
  QFont font(QString::fromStdString(fontName));
  // A display size of zero or below still gives a one-pixel font.
  font.setPixelSize(std::max(displaySize, 1));
  font.setBold(look.Bold != 0);
  font.setItalic(look.Italic != 0);
  font.setUnderline(look.Underline != 0);
  memo.setFont(font);
  memo.setStyleSheet(QString("QPlainTextEdit { color: %1; background: %2; border: none; }")
                         .arg(CssColour(look.FontColor), CssColour(look.BackgroundColor)));
  const Qt::Alignment alignment = AlignmentOf(look);
  const bool left = alignment == Qt::AlignLeft;
  QTextOption option = memo.document()->defaultTextOption();
  option.setAlignment(alignment);
  memo.document()->setDefaultTextOption(option);
  // Left-aligned lines keep their length and scroll sideways; centred or right-aligned ones wrap
  // at the memo's width, so the horizontal bar is turned off.
  memo.setLineWrapMode(left ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo.setHorizontalScrollBarPolicy(left ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace stampora
