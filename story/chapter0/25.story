@1 ore_room morning | ore serious phone | close
[wait 1] [music 11] [thread kano] [phone-open]
ore>kano 誰と？
送ってしまった。たった三文字。\n二年八か月で、いちばん鋭い俺だった。 [music off fade] [phone-close]
返事は来ない。昼になっても来ない。\n名前をひとつ打つだけのことに、\n人は何時間かかるものだろう。
[gauge kano]
[music off] [fade]
-> 26
