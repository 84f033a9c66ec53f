# That night it was anybody; tonight it is not.

@1 bar_front night | gal away left roots | ore serious new right | wide
[music 12]
@2 bar_front night | ore serious | close
ore: まだ、占ってもらってない。\nそれに、この靴も受け取ってない。
@3 bar_front night | gal sad clasp sneakers roots
押し返したスニーカーを、\n[ギャル]は、落とせずに受け取った。\n靴を落とせない子なのだ。 [music off fade]
@4 bar_front night | gal cry roots | face
[tap]
@5 bar_front night | gal angry fists roots | close tilt | shock
gal: やさしくすんな！\nあんた、誰にでもそうじゃん！\n泣いてたら、誰でもいいんじゃん！ [effect SE_SHOCK]
@6 bar_front night | dim | ore closed | close | think
同じことを、一か月前にも言われた。\n二十四万歩のあいだ、\nずっと考えていたのは、それだった。
@7 bar_front night | ore wry scratch
ore: うん。三月は、誰でもよかった。\n顔も見てない。\nおじさんでも、靴をあげたと思う。
@8 bar_front night | gal pout roots | close
gal: ……そこは否定しろし。 [small]
@9 bar_front night | gal surprised left roots | ore serious right
ore: でも、きょうはちがう。\n誰も泣いてないのに、歩いてたら、\n君のいる店に着いた。
@10 bar_front night | gal evasive roots | face
[wait 0.5]
@11 bar_front night | caught_arm
逃げかけた手首を、にぎりなおす。\n脈が速い。どっちのかは、わからない。 [effect SE_HOLD2]
@12 bar_front night | ore shy | close
ore: 推理は、もうこりた。だから聞く。\n俺は、[ギャル]が好きだ。\n君は、俺をどう思ってる？
@13 bar_front night | gal cry clasp roots | close
gal: ……三月から。\n顔も、名前も知らないうちから、\nずっと、好きだよ。ばか。
@14 bar_front night | ore tender | face
こんどは、渡せる靴がなかったので、\nかわりに、腕をまわした。
@15 still16
[tap]
ore: あの靴がなくても、俺はいつか、\nべつのウソで、あの子を泣かせてた。\n君のせいじゃない。それも俺のぶんだ。 [music 28 fade]
@16 sky night
肩のあたりが、じわじわ熱くなる。\n炭火と、たれと、\nかすかに靴クリームの匂いがした。
@17 bar_front night | gal worried roots | face
gal: ……ウチ、予備の靴じゃない？\n「あなたでなくても」って、\nあとから言わない？
@18 bar_front night | gal pout left roots | ore smile right
ore: 言わない。君でなきゃ、だめだ。\nだいたい、予備にしては派手すぎる。
gal: 言いかた。……ね、[俺]。\n[俺]、[俺]。\nうわ、何回でも呼べる。ウケる。
@19 bar_front night | gal moved cover roots | close
ちっともウケていない顔で、\n[ギャル]は三回、はなをすすった。
@20 bar_front night | five_yen
ore: やっぱり、その靴、もらうよ。\nそれで、これ。
財布の底に、一枚だけあった。\n二月には、とうとう払えなかった。\nだからこんどは、その場で払う。
@22 bar_front night | gal surprised clasp roots | close
gal: 五円……。\n意味、わかって渡してる？\n返品きかないよ、これ。
@23 bar_front night | ore smile | close
ore: どこにも行かない、って意味だろ。\n行くときは、連れていく。
@24 bar_front night | gift_sneakers
ミント色のひもは、靴に帰った。\n空いたストラップの穴には、\nあしたから五円玉がつくらしい。
@25 bar_front night | gal laugh left roots | ore shock right
ore: ……あ、お会計。俺のぶん、まだだ。
@26 bar_front night | master moved rub handkerchief y=-60 scale=0.65 | close | door_window
ふり返ると、扉の小窓にマスターがいた。\n何も見ていない顔で、\nハンカチを目に当てていた。
@27 bar_front night | pan-up | close
[fade]
@28 bar_front night | ore tender | close
ore: いい店だな。ミルフェリア。
@29 bar_front night | gal grin point roots
gal: あ。初めてちゃんと言えたじゃん。\nずっとケーキ屋だと思ってたくせに。
@30 sky night
[fade]
@31 street night | gal shy walk left roots | ore smile walk new right | wide
帰り道は、遠まわりをした。\nふたりとも、曲がるべき角を見送った。
@32 park night | gal away left roots | ore away new right | wide
[tap]
@33 park night | gal think chin roots
gal: ……でもさ、千は重いわ。\nウチ、数えんの苦手だし。\n途中で絶対わかんなくなる。
ore: じゃあ、いくつまでなら数えられる？
@34 park night | gal wink point roots | close
gal: 一。毎朝、一日目からやんの。\n毎日が初日で、毎日が祝日。\n名づけて、ギャルフェリア。
@35 park night | gal laugh left roots | ore laugh right
ore: 先生が聞いたら、卒倒するな。\nラテン語が半分しか残ってない。
笑ったら、胸の古い場所が少し痛んだ。\n痛い、と言ったら、知ってる、と言われた。
@36 park night | gal tender left roots | ore tender right | close
ore: 急がないで、行こう。\n靴も俺も、まだ硬いから。
一日目は、あと二時間ある。\n歩幅は、合わせなくても合っていた。
@37 residential night | gal away distant x=-55 roots | ore away new distant x=55
[tap]
@38 sky night | petals ginkgo
[fade]
-> 704
