# A month later a parcel comes. It closes ending 1 or leads on to 700.
!cleared-road

@1 sky day | petals ginkgo
[wait 0.5] [music off]
[tap]
[tap]
[music 29 fade] [fade]
@2 campus day | ore sigh walk sandals | wide | petals ginkgo
失恋しても、一限はある。\nいちょうは勝手に散り、\n俺は部室のサンダルで大学に通った。
@3 club_room dusk | pan-right
[カノジョ]は、同好会をやめた。\n歩数表だけが、最後の日まで埋めてあった。
@4 club_room dusk | gonda sad gift nikuman
ゴンダ: 本件は、判決を出さん。\nどっちも知ってるやつの裁判は、\n……おれには、無理だ。食え。肉まんだ。
@5 park dusk | buchou serious walk left | ore sad walk right | wide
部長は、悩みは八千歩で消えると言う。\n二十四万歩あるいた。\n消えはしないが、角はとれた。
@6 ore_room night | ore sad call | close
[ギャル]からは、一度だけ電話があった。\n出そびれて、留守電が四秒。
@7 izakaya_front night | gal sad call work | close | think
gal: ……ごめん。\nあったかくして、寝なね。 [small]
@8 ore_room day | ore neutral home | wide
それきりだった。\n十一月二十三日は、\n月曜日で、祝日で、\n何の予定もない日として、やってきた。
@9 genkan day his open | clerk neutral gift carton
配達員: お届けものです。われもの注意、\nだそうです。ずいぶん軽いですが。
@10 genkan day his | ore surprised gift home carton | close
差出人の欄に、まるい字。\n数えなくても、わかってしまった。\nきょうが、千日目になるはずだった。
[fade]
@12 ending_single
栗色の革靴が、左だけ入っていた。\n縫い目は、酔っぱらいの足あとみたいだ。\n中敷きのすみに、八月の日付。
右は、なかった。\n止まった手を、そのまま送ってきたのだ。
@13 white | kano tender clasp | close | flashback
kano: 『左を縫っていたあいだは、\nあなたのことだけ考えていました。\n五円は、いりません』
[fade]
@14 genkan day his | five_yen
靴をもらった人は、去っていく。\n五円払えば、去らずにすむ。\nだからこれは、「行っていいよ」だ。
@16 genkan day his | ore surprised home | close
履いてみた。二十五・五センチ。\n甲の高さも、かかとの丸みも合っていて、\n小指のところだけ、少し当たった。
@17 genkan day his | ore moved home | close
ore: ……痛いよ、ここ。\nちょっとだけ、痛い。
@18 genkan day his | ore cry cover home | close
初めて、すぐに言えた。\n言う相手のいない玄関で。\n片足だけ立派なまま、\n昼まで泣いた。
@20 street day | ore neutral walk | wide
午後、商店街で靴を買った。\n三千九百八十円。黒。特徴なし。\n右と左が、両方ついてくる。
@21 ore_room day | empty_shoebox | new_shoes single wandering
からっぽだった箱に、左だけの靴をしまった。\n箱にしまってある。やっとほんとうになった。
@22 bar_front dusk | flashback
あのバーの名前を、思い出す。\n千の祝日、あるいは、千の平日。\n三十日、足りなかったけれど。
@23 park day | kano laugh left | ore laugh right | flashback
最後の百日がウソでも、\n道に迷って笑った日は、ウソにならない。
@24 ore_room dusk | ore tender | close
どれも平日で、どれも祝日だった。\nそれはポケットには入れないで、\n手に持って歩くことにする。
@25 genkan dusk his | ore closed | close
新しいひもを、結ぶ。右、左。\n立ちあがっても、もう、どこも鳴らない。
@26 genkan dusk his open | ore away new | wide
行くあては、あるような、ないような。\nそれでも、散歩同好会だ。\n歩きだせば、どこかには着く。 [effect SE_DOOR_OPEN]
@27 genkan dusk his open
[fade]
@28 genkan dusk his
[effect SE_DOOR_CLOSE]
-> none 700
