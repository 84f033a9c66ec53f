@1 mall day | kano date smile clasp | pan-left
[wait 0.5] [music 17]
kano: 言うと思った。\nふたりで食べるの、これで四十一皿目だよ。\n初めてのお店でも、「いつもの」なんだね。
@2 | kano date smile walk left | ore smile walk right | wide
冒険をしなければ、遭難もしない。\n四十皿の実績を胸に、\n俺たちは五階へ運ばれていった。
[gauge kano]
[music off fade] [fade]
-> 407
