@1 craft_shop day | kano neutral phone | wide
[wait 0.5] [music off fade]
@2 | kano surprised phone
会計の途中で、彼女の電話が鳴った。\n画面を見たとたん、背すじがのびる。
@3 | kano tender call | close
kano: もしもし。……うん、いま買えたよ。\n言われたとおりの、いちばんいいの。
@4 | ore shock | face
刃物より、その声のほうが刺さった。\nやわらかくて、少しはずんでいる。\n俺はもう何か月も、聞いていない声だ。 [effect SE_GIWAKU1]
@5 | kano smile call | pan-left
kano: これから行くね。\nうん、裏から入るね。
@6 | ore serious bend far-left | medium pan-left | dim
どこの裏だ。誰の裏だ。\n俺は棚に肩をあずけ、首をのばした。
@7 | kano evasive call | close
kano: [俺]くん？\n……だいじょうぶ、気づいてない。\nあの人、わたしのこと、そんなに見てないから。
@8 | ore sad | close
見てるよ。いま、ものすごく見てる。\nそういう意味じゃないことは、わかっていた。
@9 | ore worried | close tilt-left
相手の声が、もう少しで聞こえそうだ。\nあと五センチ。あと三センチ。\n棚が、いっしょについてきた。
@10 | ore shock shrug | tilt | spools | focus
がらがらがらがらっ！\n二百色の糸巻きが、虹になって降ってきた。 [music 13] [shake 3 0.3]
@11 | kano away-call | spools | focus
彼女がふり向くより、半秒早く。\n俺はフードをかぶり、糸の海を蹴った。
@12 | item_ticket | speed
戸口で、ポケットから何かが舞った。\nピンク色の、あんみつ無料券。\nフルネームと、ふりがな入りの。 [effect SE_DASH0] [use ITEM_TICKET]
@13 street day | kano think clasp parcel x=60 scale=0.6 y=-20 | grocer_peek
向かいの八百屋のかげで、息を殺す。\n彼女が包みを抱えて出てきて、駅へ歩きだした。
@14 | ore fluster | close | think
券を残せば、犯人は俺だと名乗るも同じ。\n棚だって、倒したままだ。\nだが戻れば、「裏」の場所は永久に見失う。
@15 | kano away distant x=120 | dim
[turning-point]
* 店に戻って\n券を拾う -> 115
* このまま\n追いかける -> 116
