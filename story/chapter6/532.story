@1 bar dusk
[loading]
[wait 0.5] [music off fade]
[tap]
[music 22 fade] [fade]
@2 | kano date think left | otoko serious right | cafe_table | parcel | peek
[tap]
@3 | kano date laugh bend left | otoko smile bend right | cafe_table | parcel | peek
そこから先は、声が低くて聞こえなかった。\nふたりは包みの上に頭を寄せ、\nマスターを呼んで、暦を指さした。
@4 | kano date moved | close | peek
彼女は二回笑って、一回、目をふいた。\n男は、ハンカチを出すのが遅かった。\n俺なら、もっと遅かった。
@5 | kano date away left | otoko away right | wide
窓の光が赤くなるころ、ふたりは席を立った。\n植木のすぐ横を、\nあの靴が、こつこつと通りすぎた。
[fade]
@6 | coffee
コーヒーは、ひと口も減っていない。\n表面に、知らない男が映っている。\nひどい顔だと思ったら、俺だった。
@7 | gal date neutral left | ore sad right | cafe_table
ore: もう、じゅうぶんだろ。\nこれでシロだったら、何がクロなんだ。
@8 | gal date think chin | cafe_table
gal: かもね。でも、いま見たの、\n男と話して、笑って、泣いた。それだけだよ。
@9 | ore angry | close
ore: 百日だぞ。仮病まで使って。\nほかに、どう読むんだよ。
@10 | gal date neutral point | cafe_table
gal: この店の名前、おぼえてる？\n千の祝日で、千の平日。\nおんなじ言葉で、読む人が決めるの。
@11 | gal date sad | close
gal: ウチもね、答え知ってるつもりだった。\nきのう、わかんなくなった。\nだからこれは、なぐさめじゃないよ。
@12 | master closed | close
カウンターで、マスターがグラスを磨いている。\n同じグラスを、もう一時間も。
@13 | gal date serious | close
gal: ボロくんさ。六日間、あの子を見張ったよね。\nで、あの子のこと、見た？
@14 | gal date serious left | ore doubt right | cafe_table
ore: 見たよ。どこへ行ったか、何を買ったか、\n何分、席を外したか。
@17 | ore worried | close
ore: 誰といたか。何を落としたか。\nそれから……。
@18 | gal date neutral | cafe_table
gal: それ、ぜんぶ足あとじゃん。\nウチが靴から読むやつ。\nよく当たるけど、本人じゃないんだよ。
@19 | gal date tender | close
gal: ウチは、靴しか読めない。\n上に乗ってるほうを九百日も見てきたの、\nこの世で、あんただけでしょ。
@20 | ore sad | close
ore: ……俺の見る目なんて、\nあてになるのか。
@21 | gal date wry left | ore neutral right | cafe_table
gal: ならなくても、それしかないの。\n五分あげる。目、つぶって。
@22 | ore closed | close | think
まぶたの裏に、一週間が散らかっている。\nどこから手をつけるかで、\nきっと、ちがう話になる。
@23 black | ore closed | close | think
[question 6]
* [カノジョ]を\n思い出す [kano +4] [gal +9] -> 533
* 証拠を\n数える [kano -4] [gal +4] -> 534
* まあ、\nいいか [gal -2] -> 535
