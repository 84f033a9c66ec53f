@1 corridor dusk | ore evasive cover | close
[wait 0.5] [music 3]
[fade]
@2 | pouch
まず、絆創膏。その下にも、絆創膏。\n数えたら四十枚あった。\n彼女は何と戦っているんだ。
@3 | pouch scale=1.25 | focus
それから、巻き尺がひとつ。\nころころ鳴っていたのは、ちびた銀色の鉛筆。
@4 | ore doubt chin
以上。指輪も、鍵も、男の名刺もない。\nそれどころか、リップ一本ない。\n女子のポーチというより、大工のそれだ。
@5 gloom | ore sigh
空き家に入った泥棒の気分だった。\n盗るものはなく、入った事実だけが残る。
@6 corridor dusk | pouch_zip ajar
ファスナーを、きっちり半分まで戻した。\nその手際のよさが、いちばん情けなかった。
[gauge kano]
-> 4
