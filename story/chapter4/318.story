@1 corridor dusk
[loading]
[wait 0.5] [music 11]
[tap]
@2 | ore away back
[music off fade] [fade]
@3 club_room dusk | sensei sit closed crossed x=90 | wide pan-right
部室は、西日でいっぱいだった。\nロッカーの前のパイプ椅子で、\n顧問の先生が、置物になっている。 [effect SE_DOOR_OPEN]
@4 | sensei sit closed left | ore worried wave right flip
ore: 先生。先生、もう夕方です。\n朝からずっと、そこですか。
@5 | sensei surprised | close
先生: 寝てはおらん。活用表を唱えていた。\nときに、私の眼鏡を知らんかね。\n朝から、世界がぼんやりしておる。
@6 | ore wry point
ore: おでこです。\n……それで一日、動けなかったんですか。
@7 | sensei smile | close
先生はひたいに触れて、満足そうにうなずき、\nそのまま下ろさなかった。\nあるとわかれば、いいらしい。
@8 | sensei think point
先生: 語源の話をしてもいいかね。もうしているが。\nラテン語のフェリアは「祝日」だ。\nところが同じ語が、「平日」も指す。
@9 | sensei neutral left | ore doubt right
ore: 正反対じゃないですか。\nどうやって見分けるんです。
@10 | sensei tender | close
先生: 字をいくら睨んでも、わからんよ。\n前後を読むのだ。一語だけ拾う者が、\nいちばん派手に誤訳する。鍵は頼んだ。
@11 corridor dusk | sensei away back
[wait 1.5] [effect SE_WALK_M]
[effect SE_DOOR_CLOSE]
@12 club_room dusk | locker ajar
ore: ……[カノジョ]のロッカー。\nちゃんと、閉まってない。
@13 | ore worried | close | think
[turning-point]
? 部室に、ひとり
* 鍵をかけて\n帰る -> 319
* もう少し\n残る -> 320
