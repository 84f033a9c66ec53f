@1 ore_room day | ore serious phone
[wait 0.5] [music 1]
ore>kano 変な店員に会った。女の子。帰りに公園で、占いまでされた [wait 0.5]
@2 | ore worried phone | close
[wait 2] [read kano]
kano> そっか！　よかった。話してくれてうれしい [wait 2]
@3 | ore smile phone
kano> 両足とも？
@4 | ore neutral phone | close
「両足ともだよ」と打ちかけて、指が止まった。
@5 | ore doubt phone | face | think
画面をさかのぼる。\n「占い」としか、書いていない。\nふつう、占うのは手のほうだ。
@6 park night | gal grin left | ore wry right | flashback
それに、彼氏が夜の公園で女の子と、だぞ。\n「よかった」でいいのか。\n少しくらい、妬いてくれてもよくないか。
@7 ore_room day | ore pout chin | close
[gauge kano]
-> 302
