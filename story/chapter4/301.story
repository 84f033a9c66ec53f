@1 ore_room day | ore evasive phone
[wait 0.5] [music 1] [thread kano] [phone-open]
ore>kano ふつうだったよ。飲んで、まっすぐ帰った [wait 0.5]
@2 | ore closed phone | close
[wait 2] [read kano]
@3 | ore neutral phone
kano> そっか。ふつうかあ。まっすぐかあ [wait 1]
@5 | ore sad phone | close | think
指を十秒動かしたら、ゆうべが消えた。\nこんなに簡単なのか。\n[カノジョ]にも、こんなに簡単なのか。
[gauge kano]
-> 302
