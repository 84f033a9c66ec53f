@1 kano_room night | kano cold home | close
[wait 0.5] [music 4]
@3 | kano cold home crossed left | ore doubt crossed right
[fade]
@4 | ore doubt | face
彼女は一歩もどかない。俺は戸をにらんだ。\n人ひとりなら、入る大きさだ。\n背が高いと、少しきついだろうか。
@5 | kano dark home | close
kano: 冬物だよ。ほんとだよ？\n……ところで、戸と見つめあってる間に、\n終電が行きました。
@6 | futon empty scale=0.8 y=60 | kano away home left | ore sigh right | wide
誘われて泊まるのと、帰れなくて泊まるのは、\nまるでちがう。\nふとんは、押し入れからいちばん遠くに。
[gauge kano]
-> 35
